/*
 * Compiles a JSON source into one text with its bases worked in. Expand parses a source and has
 * Overlay apply it to an empty object; where a "base" is named, Overlay calls Expand for that
 * source, one level deeper, and lays the changes over the result.
 */
#include <nlohmann/json.hpp>

#include "engine/content/ContentFolder.h"
#include "engine/content/Fields.h"

namespace engine {
namespace {

constexpr int kLongestBaseChain = 16;

Json Expand(const Source& source, int depth);

/// Lays the changes of one source file over what its bases hold.
class Overlay {
public:
    Overlay(const Source& source, int depth) : source_(source), depth_(depth) {}

    /// An object of the tree: it may have a base, and its "/" members are children.
    void Apply(const Field& changes, Json& target) const {
        // Comes before all other members, wherever it is written, because it replaces the whole
        // target, including what a child had inherited.
        if (const auto base = Fields(changes).Take("base")) target = LoadBase(*base);
        for (const auto& [key, value] : changes.Members()) {
            if (key.starts_with('/')) {
                ApplyToChild(key, value, target);
            } else if (key != "base") {
                // A merge patch: null removes a member, objects merge and arrays are replaced
                // whole. Patching {"a": 1, "b": 2} with "a" as null leaves {"b": 2}.
                target.merge_patch(Json{{key, value.Raw()}});
            }
        }
    }

private:
    Json LoadBase(const Field& field) const {
        const auto name = field.As<std::string>();
        // A scene is put together from templates.
        const std::string_view kind = source_.type->kind == "scene" ? "template" : source_.type->kind;
        const Source* base = source_.folder->FindSource(kind, name);
        if (!base) field.Fail(AssetSource::DescribeMissing(kind, name));
        // Circles are noticed by depth alone, so a straight chain of more than 16 bases ends here
        // too.
        if (depth_ == kLongestBaseChain) field.Fail("the bases go round in a circle");
        return Expand(*base, depth_ + 1);
    }

    void ApplyToChild(std::string_view path, const Field& changes, Json& parent) const {
        // "/a/b" splits into the key "/a" and the rest "/b". Only the last child of a path may be
        // new; those before it must exist.
        const size_t slash = path.find('/', 1);
        const std::string key(path.substr(0, slash));
        const bool exists = parent.contains(key);
        if (!exists && (slash != path.npos || changes.IsNull())) changes.Fail("there is no child " + key);
        if (slash != path.npos) return ApplyToChild(path.substr(slash), changes, parent[key]);
        if (changes.IsNull()) {
            parent.erase(key);
            return;
        }
        if (!exists) parent[key] = Json::object();
        Apply(changes, parent[key]);
    }

    const Source& source_;
    int depth_;
};

Json Expand(const Source& source, int depth) {
    const JsonDocument document(source.file, source.text);
    // Anything but an object has no members to merge and is passed on as it is.
    if (!document.Root().is_object()) return document.Root();
    const FieldContext context{document};
    Json expanded = Json::object();
    Overlay(source, depth).Apply(Field(context), expanded);
    return expanded;
}

}  // namespace

std::string CompileJson(const Source& source) {
    return Expand(source, 0).dump();
}

}  // namespace engine
