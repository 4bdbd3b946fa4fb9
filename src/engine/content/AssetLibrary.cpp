/*
 * Searches the loaded bundles in the order they were added, then gives the fetcher one chance to
 * add another, and falls back on the built-in bundle.
 */
#include "engine/content/AssetLibrary.h"

namespace engine {

void AssetLibrary::Remove(const Ref<AssetBundle>& bundle) {
    std::erase(bundles_, bundle);
    // A remembered bundle would otherwise still be found, and kept alive.
    std::erase_if(foundIn_, [&](const auto& entry) { return entry.second == bundle; });
}

Ref<Asset> AssetLibrary::FindAsset(std::string_view kind, std::string_view name) {
    const std::string key = AssetBundle::KeyOf(kind, name);
    Ref<AssetBundle> bundle = FindBundleWith(key);
    if (!bundle) {
        // Before the built-in copy, which no patch can replace.
        fetcher_(kind, name);
        bundle = FindBundleWith(key);
    }
    return (bundle ? bundle : builtIn_)->Load(key, *this);
}

Ref<AssetBundle> AssetLibrary::FindBundleWith(const std::string& key) {
    if (const auto found = foundIn_.find(key); found != foundIn_.end()) return found->second;
    for (const Ref<AssetBundle>& bundle : bundles_) {
        if (bundle->Contains(key)) return foundIn_[key] = bundle;
    }
    // Misses are not remembered, so a bundle added later is noticed.
    return nullptr;
}

}  // namespace engine
