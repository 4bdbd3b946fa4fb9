/*
 * Indexes a folder of source files by kind and lower-case name, and serves them as assets. Files
 * are read at construction or handed to Put, but compiled and decoded only when FindAsset first
 * wants them. The source types must be registered before a folder is made, since MakeSource
 * matches each file against them.
 */
#include "engine/content/ContentFolder.h"

#include <list>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

std::list<SourceType>& SourceTypes() {
    // A list, because sources keep pointers to these types and adding to a list moves nothing.
    static std::list<SourceType> types;
    return types;
}

ContentFolder::Key KeyOf(std::string_view kind, std::string_view name) {
    return {std::string(kind), ToLower(name)};
}

}  // namespace

bool SourceType::Register(const SourceType& type) {
    SourceTypes().push_back(type);
    return true;
}

std::string CompileVerbatim(const Source& source) {
    return source.text;
}

ContentFolder::ContentFolder(const std::string& path) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        // Editors leave hidden files about.
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        const Source source = MakeSource(entry.path().lexically_relative(path), ReadFile(entry.path()));
        const auto [place, isNew] = sources_.emplace(KeyOf(source.type->kind, source.name), source);
        if (!isNew) throw ContentError(source.file, "its name is taken by " + place->second.file);
    }
}

Source ContentFolder::MakeSource(const std::string& file, std::string text) const {
    const Path path(file);
    for (const SourceType& type : SourceTypes()) {
        // Folders further down do not count: "a/b/c.json" is matched by "a" and ".json" and named
        // "c", so it clashes with "a/c.json".
        if (*path.begin() == type.folder && path.extension() == type.extension) {
            // The source points back to this folder, where its bases are looked up, so the folder
            // must stay in place.
            return {file, path.stem(), std::move(text), &type, this};
        }
    }
    throw ContentError(file, "no kind of content has that folder and ending");
}

void ContentFolder::Put(const std::string& file, std::string text) {
    Source source = MakeSource(file, std::move(text));
    const Key key = KeyOf(source.type->kind, source.name);
    // Unlike at construction, a taken name is no error here: the new text replaces the old.
    sources_.insert_or_assign(key, std::move(source));
    decoded_.clear();  // any asset may be based on this one
}

const Source* ContentFolder::FindSource(std::string_view kind, std::string_view name) const {
    const auto found = sources_.find(KeyOf(kind, name));
    return found == sources_.end() ? nullptr : &found->second;
}

Ref<Asset> ContentFolder::FindAsset(std::string_view kind, std::string_view name) {
    const Key key = KeyOf(kind, name);
    if (const auto found = decoded_.find(key); found != decoded_.end()) return found->second;
    const Source* source = FindSource(kind, name);
    if (!source) return nullptr;
    // A key that is already in the set means that decoding this asset has led back to it.
    if (!decoding_.insert(key).second) throw ContentError(source->file, "it needs itself to load");
    try {
        const std::string bytes = source->type->compile(*source);
        // The right side runs first, so a throw leaves no empty entry to be found later. The bytes
        // are gone after this block; an asset must copy what it keeps.
        decoded_[key] = AssetKind::Decode(kind, {source->name, source->file, bytes, *this});
    } catch (...) {
        // Otherwise the next attempt would be taken for a circle.
        decoding_.erase(key);
        throw;
    }
    decoding_.erase(key);
    return decoded_[key];
}

}  // namespace engine
