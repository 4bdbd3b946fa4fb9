#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/content/Asset.h"

namespace engine {

class ContentFolder;
struct SourceType;

/// One file of content as a person wrote it.
struct Source {
    std::string file;  // relative to the content folder
    std::string name;  // the asset's name: the file's stem
    std::string text;
    const SourceType* type;
    const ContentFolder* folder;
};

/// Says what the files with one ending under one top folder are, and how they are compiled.
struct SourceType {
    std::string_view folder, extension, kind;
    /// The bytes that the kind's constructor reads. Throws ContentError.
    std::string (*compile)(const Source&);

    static bool Register(const SourceType& type);
};

/// Compiles JSON by resolving "base" (docs/content.md) and dropping comments and spaces.
std::string CompileJson(const Source& source);
/// For a source that is read as it stands.
std::string CompileVerbatim(const Source& source);

/// Content read straight from its source files, as `pack`, tools and tests see it.
class ContentFolder : public AssetSource {
public:
    /// A kind and a name in lower case.
    using Key = std::pair<std::string, std::string>;

    /// Starts empty.
    ContentFolder() = default;
    /// Throws ContentError for a file of no known type and for two assets of one kind and name.
    explicit ContentFolder(const std::string& path);
    ContentFolder(const ContentFolder&) = delete;

    /// Adds a file such as "templates/Door.json", or replaces the asset of that kind and name.
    void Put(const std::string& file, std::string text);

    const std::map<Key, Source>& Sources() const { return sources_; }
    const Source* FindSource(std::string_view kind, std::string_view name) const;

    /// Compiles and decodes on first use.
    Ref<Asset> FindAsset(std::string_view kind, std::string_view name) override;

private:
    Source MakeSource(const std::string& file, std::string text) const;

    std::map<Key, Source> sources_;
    std::map<Key, Ref<Asset>> decoded_;
    std::set<Key> decoding_;
};

}  // namespace engine

#define ENGINE_JOIN_EXPANDED(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)

/// Declares that content/<folder>/**/*<extension> are assets of the class `Type`.
#define ENGINE_SOURCE(folder, extension, Type, compile)                     \
    [[maybe_unused]] static const bool ENGINE_JOIN(kSourceType, __LINE__) = \
        ::engine::SourceType::Register({folder, extension, Type::kKind, compile})
