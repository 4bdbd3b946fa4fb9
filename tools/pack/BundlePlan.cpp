/*
 * Groups compiled assets into bundles by folder and works out which bundles each one depends on.
 * Planning takes two passes of the same grouping: the first uses plain folder names, and the
 * second renames folders that reach one another to a common bundle. A separate walk over the
 * assets' uses picks those that are built in. Both walks need the uses that CompiledContent
 * records while it decodes and checks.
 */
#include "pack/BundlePlan.h"

#include <algorithm>

#include "assets/config/ObjectAssetTypeCode.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"

using namespace engine;

namespace {

using Key = CompiledContent::Key;
using Plan = std::map<std::string, PlannedBundle>;

constexpr const char* kFirstScenes[] = {"boot", "start"};
constexpr std::string_view kResourcesFolder = "resources";

/// Adds `node` and all that it leads to.
template <class Node, class Next>
void Reach(const Node& node, const Next& next, std::set<Node>& reached) {
    // Inserting before the recursion ends the walk on cycles, as a node met again returns here.
    if (!reached.insert(node).second) return;
    for (const Node& other : next(node)) Reach(other, next, reached);
}

template <class NameOf>
Plan Group(const CompiledContent& content, const NameOf& nameOf) {
    Plan plan;
    for (const auto& [key, item] : content.Items()) {
        const std::string name = nameOf(*item.source);
        PlannedBundle& bundle = plan[name];
        bundle.assets.insert(key);
        for (const Key& used : item.uses) bundle.depends.insert(nameOf(*content.Items().at(used).source));
        // Assets of one bundle often name each other, and a bundle must not depend on itself.
        bundle.depends.erase(name);
    }
    return plan;
}

}  // namespace

std::string BundleNameOf(const Source& source) {
    const std::vector<std::string_view> path = Split(source.file, '/');
    // Only the first two folders count: "maps/a.map" has two parts and gives "maps.bundle", while
    // "maps/cave/a.map" gives "maps_cave.bundle".
    std::string name(path[0]);
    if (path.size() > 2) name.append("_").append(path[1]);
    // No asset's name has an ending, so none is taken for its bundle.
    return ToLower(name) + ".bundle";
}

AssetData ConfigEntryOf(const Source& source, const std::string& bundle) {
    const std::string_view kind = source.type->kind;
    return {ToLower(source.name), bundle, 0,
            kind == Scene::kKind ? ResLoadType::ABScene : ResLoadType::ABAsset,
            ObjectAssetTypeCode::ToIndexCode(kind)};
}

Plan PlanBundles(const CompiledContent& content) {
    const Plan byFolder = Group(content, BundleNameOf);
    const auto dependsOf = [&](const std::string& name) { return byFolder.at(name).depends; };
    std::map<std::string, std::set<std::string>> reached;
    // Each set also holds the name it starts from, which the search below relies on.
    for (const auto& [name, bundle] : byFolder) Reach(name, dependsOf, reached[name]);

    return Group(content, [&](const Source& source) {
        const std::string own = BundleNameOf(source);
        // Picks the first name, in sorted order, that `own` reaches and that reaches `own`. If "a"
        // and "b" need each other, both get "a". The search always succeeds, since `own` itself
        // qualifies.
        return *std::ranges::find_if(reached[own], [&](auto& other) { return reached[other].contains(own); });
    });
}

std::set<Key> PlanBuiltIns(const CompiledContent& content) {
    const auto usesOf = [&](const Key& key) { return content.Items().at(key).uses; };
    std::set<Key> builtIns;
    for (const char* name : kFirstScenes) {
        const Key scene{Scene::kKind, name};
        if (content.Items().contains(scene)) Reach(scene, usesOf, builtIns);
    }
    for (const auto& [key, item] : content.Items()) {
        if (Split(item.source->file, '/')[1] == kResourcesFolder) Reach(key, usesOf, builtIns);
    }
    return builtIns;
}
