/*
 * Opens a bundle's stream, registers the bundle with the asset library and takes it out again on
 * release. Read and OnReleaseRes form a pair around that registration, and the unload flag carries
 * the choice whether the bundle's assets go with it.
 */
#include "assets/res/AssetBundleRes.h"

#include "assets/ResBridge.h"
#include "assets/config/AssetBundleSettings.h"
#include "assets/settings/ResServices.h"
#include "assets/settings/ZipFileHelper.h"
#include "engine/content/AssetLibrary.h"

Pooled<AssetBundleRes> AssetBundleRes::Allocate(const std::string& name) {
    auto res = ObjectPool<AssetBundleRes>::Instance().Allocate();
    res->mAssetName = name;
    res->AssetType = engine::AssetBundle::kKind;
    res->mDependResList = AssetBundleSettings::AssetBundleConfigFile().GetAllDependenciesByUrl(name);
    return res;
}

engine::Ref<engine::Asset> AssetBundleRes::Read() {
    mUnloadFlag = true;
    auto bytes = ResServices::Get<IZipFileHelper>().OpenReadStream(
        AssetBundleSettings::AssetBundleName2Url(mAssetName));
    if (!bytes) return nullptr;
    const auto bundle = std::make_shared<engine::AssetBundle>(mAssetName, std::move(*bytes));
    ResBridge::Library->Add(bundle);
    return bundle;
}

std::string AssetBundleRes::DescribeFailure(bool wasRequested) const {
    return (wasRequested ? "AssetBundleCreateRequest Not Done! Path:" : "Failed Load AssetBundle:") +
           mAssetName;
}

bool AssetBundleRes::UnloadImage(bool flag) {
    // The flag counts for a loaded bundle alone, since Read sets it back to true for the next
    // load.
    if (mAsset) mUnloadFlag = flag;
    return true;
}

void AssetBundleRes::OnReleaseRes() {
    // This must come before the base class clears mAsset, from which AssetBundle() is taken. A
    // ready bundle has one.
    if (mUnloadFlag) AssetBundle()->UnloadAll();
    // A loader that is older than the providers outlasts them at shutdown.
    if (ResBridge::Library) ResBridge::Library->Remove(AssetBundle());
    Res::OnReleaseRes();
}

void AssetBundleRes::OnRecycled() {
    RequestedRes::OnRecycled();
    mDependResList.clear();
    mUnloadFlag = true;
}
