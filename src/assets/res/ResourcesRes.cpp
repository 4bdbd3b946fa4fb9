/*
 * Strips the prefix from a built-in resource's name and looks the rest up in the asset library.
 */
#include "assets/res/ResourcesRes.h"

#include "assets/ResBridge.h"
#include "engine/content/AssetLibrary.h"

Pooled<ResourcesRes> ResourcesRes::Allocate(const std::string& name, InternalResNamePrefixType prefixType) {
    const auto prefix = prefixType == InternalResNamePrefixType::Url ? kUrlPrefix : kFolderPrefix;
    auto res = ObjectPool<ResourcesRes>::Instance().Allocate();
    res->mAssetName = name;
    res->mPath = name.substr(std::min(prefix.size(), name.size()));
    return res;
}

engine::Ref<engine::Asset> ResourcesRes::Read() {
    return ResBridge::Library->FindBuiltIn(AssetType, mPath);
}

std::string ResourcesRes::DescribeFailure(bool wasRequested) const {
    return (wasRequested ? "Failed to Load Resources:" : "Failed to Load Asset From Resources:") + mPath;
}
