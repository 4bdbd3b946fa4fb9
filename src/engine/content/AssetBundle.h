#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

/// A file of compiled assets (docs/content/bundles.md), each decoded on first use.
class AssetBundle : public Asset {
public:
    static constexpr std::string_view kKind = "bundle";

    /// One asset as it is stored. The texts belong to whoever holds the bytes.
    struct Entry {
        std::string_view kind, name, bytes;
    };

    /// Checks the whole file but for the assets' own bytes. Throws ContentError.
    AssetBundle(std::string name, std::string bytes);
    AssetBundle(const AssetBundle&) = delete;

    static std::string Encode(const std::vector<Entry>& entries);
    /// What tells one asset from every other.
    static std::string KeyOf(std::string_view kind, std::string_view name);

    const std::vector<Entry>& Entries() const { return entries_; }
    bool Contains(const std::string& key) const { return indexByKey_.contains(key); }

    /// None when it is not in here; throws ContentError when it is broken. What the asset names is
    /// looked up in `assets`.
    Ref<Asset> Load(const std::string& key, AssetSource& assets) const;
    /// With no kind, the first asset of that name.
    Ref<Asset> Load(std::string_view kind, std::string_view name, AssetSource& assets) const;

    /// Stops keeping a decoded asset in memory. Those who use it go on sharing it.
    void Unload(const Asset& asset) const;
    void UnloadAll() const;

private:
    struct Decoded {
        Ref<Asset> kept;
        std::weak_ptr<const Asset> shared;
        bool underWay = false;
    };

    Ref<Asset> Decode(size_t index, AssetSource& assets) const;

    std::string bytes_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> indexByKey_;
    mutable std::vector<Decoded> decoded_;
};

}  // namespace engine
