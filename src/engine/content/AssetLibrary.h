#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/content/AssetBundle.h"

namespace engine {

/// The assets of a running game: those of the loaded bundles, then the built-in resources.
class AssetLibrary : public AssetSource {
public:
    /// Is told of an asset that no loaded bundle has, and may add the bundle that has it.
    using Fetcher = std::function<void(std::string_view kind, std::string_view name)>;

    AssetLibrary(Ref<AssetBundle> builtIn, Fetcher fetcher)
        : builtIn_(std::move(builtIn)), fetcher_(std::move(fetcher)) {}

    void Add(Ref<AssetBundle> bundle) { bundles_.push_back(std::move(bundle)); }
    void Remove(const Ref<AssetBundle>& bundle);

    Ref<Asset> FindAsset(std::string_view kind, std::string_view name) override;
    /// Passes over the bundles. With no kind, the first resource of that name.
    Ref<Asset> FindBuiltIn(std::string_view kind, std::string_view name) {
        return builtIn_->Load(kind, name, *this);
    }
    const std::vector<AssetBundle::Entry>& BuiltInEntries() const { return builtIn_->Entries(); }

private:
    Ref<AssetBundle> FindBundleWith(const std::string& key);

    Ref<AssetBundle> builtIn_;
    Fetcher fetcher_;
    std::vector<Ref<AssetBundle>> bundles_;
    std::unordered_map<std::string, Ref<AssetBundle>> foundIn_;  // spares searching every bundle again
};

}  // namespace engine
