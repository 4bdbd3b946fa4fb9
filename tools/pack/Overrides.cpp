/*
 * Rebuilds the bundles touched by a set of changed sources and writes them to the game's download
 * folder. The changes are first laid over the content folder, then the sources that may be based
 * on them are added, and each is assigned to a bundle through the packaged config. A rebuilt
 * bundle starts from its packaged entries, with the affected ones replaced. The config is written
 * only if placing a new source has altered it.
 */
#include "pack/Overrides.h"

#include <algorithm>

#include "assets/config/AssetBundleSettings.h"
#include "assets/config/BinarySerializer.h"
#include "assets/config/ResDatas.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Package.h"
#include "engine/core/Preferences.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "pack/BundlePlan.h"
#include "pack/Pack.h"

using namespace engine;

namespace {

using Sources = std::vector<const Source*>;

/// Whether compiling `source` may read `other`. A wrong yes only costs time.
bool MayBeBasedOn(const Source& source, const Source& other) {
    const bool related = source.type->kind == other.type->kind ||
                         (source.type->kind == Scene::kKind && other.type->kind == Template::kKind);
    // A plain search that ignores case: a text with "rock2" in it also counts as based on "Rock".
    return related && ToLower(source.text).find(ToLower(other.name)) != std::string::npos;
}

Sources AffectedSources(const ContentFolder& folder, const SourceChanges& changes) {
    Sources affected;
    for (const auto& [key, source] : folder.Sources()) {
        if (changes.contains(source.file)) affected.push_back(&source);
    }
    // The list grows while it is walked, so sources based on newly added ones are found too. An
    // index is used because push_back may invalidate iterators, and the count keeps each source in
    // the list once, which ends the loop.
    for (size_t i = 0; i < affected.size(); ++i) {
        for (const auto& [key, source] : folder.Sources()) {
            if (MayBeBasedOn(source, *affected[i]) && std::ranges::count(affected, &source) == 0) {
                affected.push_back(&source);
            }
        }
    }
    return affected;
}

/// The bundle that holds a source; a new source gets one of its own, as the package has none for it.
/// The kit loads the bundles of what it names on demand.
std::string PlaceInConfig(const Source& source, ConfigSerializeData& config) {
    for (const GroupSerializeData& group : config.mAssetDataGroup) {
        // The entry is built with the group's own key, so an asset is found wherever the packer
        // put it, even when its folder shares another folder's bundle.
        if (std::ranges::count(group.mAssetDataArray, ConfigEntryOf(source, group.mKey)) > 0)
            return group.mKey;
    }
    // A new "templates/ores/Rock.json" named Rock gets "rock_templates_ores.bundle".
    const std::string bundle = ToLower(source.name) + "_" + BundleNameOf(source);
    AssetDataGroup group({bundle});
    group.AddAssetBundleName(bundle, {});
    group.AddAssetData(ConfigEntryOf(source, bundle));
    config.mAssetDataGroup.push_back(group.GetSerializeData());
    return bundle;
}

std::string Rebuild(const Package& package, const std::string& name, const Sources& sources) {
    const AssetBundle packaged(name,
                               package.Read(kPackagedBundleFolder + name).value_or(AssetBundle::Encode({})));
    std::vector<AssetBundle::Entry> entries = packaged.Entries();
    // A deque leaves its elements in place as it grows, so whatever an entry refers to in it stays
    // valid until Encode.
    std::deque<std::string> compiled;
    for (const Source* source : sources) {
        const std::string key = AssetBundle::KeyOf(source->type->kind, source->name);
        // The packaged entry must go first, or the bundle would hold the same key twice.
        std::erase_if(entries,
                      [&](auto& entry) { return AssetBundle::KeyOf(entry.kind, entry.name) == key; });
        entries.push_back(
            {source->type->kind, source->name, compiled.emplace_back(source->type->compile(*source))});
    }
    return AssetBundle::Encode(entries);
}

}  // namespace

void WriteOverrides(const SourceChanges& changes, const Path& contentFolder, const Path& packageFile,
                    const Path& dataFolder) {
    ContentFolder folder(contentFolder);
    // The changes must be in the folder before the search for affected sources, which looks at the
    // new texts.
    for (const auto& [file, text] : changes) folder.Put(file, text);

    const Package package(packageFile);
    const std::string configEntry = kPackagedBundleFolder + ResDatas::FileName;
    const auto packagedConfig =
        BinarySerializer().DeserializeBinary(configEntry, package.Read(configEntry).value()).value();
    // PlaceInConfig alters this copy; the original is kept to tell below whether anything was
    // added.
    ConfigSerializeData config = packagedConfig;
    std::map<std::string, Sources> byBundle;
    for (const Source* source : AffectedSources(folder, changes)) {
        byBundle[PlaceInConfig(*source, config)].push_back(source);
    }

    const Path downloads = dataFolder / AssetBundleSettings::kDownloadFolder;
    std::filesystem::create_directories(downloads);
    for (const auto& [name, sources] : byBundle) WriteFile(downloads / name, Rebuild(package, name, sources));
    // Replacing sources that the package already has leaves the config equal, and then neither the
    // config file nor the preference is touched.
    if (config == packagedConfig) return;
    WriteFile(downloads / ResDatas::FileName, BinarySerializer().SerializeBinary(config));
    Preferences(dataFolder / "preferences.json").SetBool(AssetBundleSettings::kSourcePreference, false);
}
