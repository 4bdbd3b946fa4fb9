/*
 * Loads one asset out of the bundle that the config names for it. Init looks up the bundle's name;
 * CanLoad and Read then find the live bundle through FindBundle, so it must have been loaded or at
 * least requested before. The asset remembers its bundle weakly, and its release hands it back to
 * that bundle.
 */
#include "assets/res/AssetRes.h"

#include "assets/ResBridge.h"
#include "assets/config/AssetBundleSettings.h"
#include "assets/res/AssetBundleRes.h"
#include "engine/content/AssetLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"

using namespace engine;

Pooled<AssetRes> AssetRes::Allocate(const std::string& name, const std::string& ownerBundleName,
                                    const std::string& assetType) {
    auto res = ObjectPool<AssetRes>::Instance().Allocate();
    res->Init(name, ownerBundleName, assetType);
    return res;
}

Pooled<AssetBundleSceneRes> AssetBundleSceneRes::Allocate(const std::string& name,
                                                          const std::string& ownerBundleName,
                                                          const std::string& assetType) {
    auto res = ObjectPool<AssetBundleSceneRes>::Instance().Allocate();
    res->Init(name, ownerBundleName, assetType);
    return res;
}

void AssetRes::Init(const std::string& name, const std::string& ownerBundleName,
                    const std::string& assetType) {
    mAssetName = name;
    OwnerBundleName = ownerBundleName;
    AssetType = assetType;
    InitAssetBundleName();
}

void AssetRes::InitAssetBundleName() {
    mAssetBundleArray.clear();
    const auto keys = ResSearchKeys::Allocate(mAssetName, OwnerBundleName, AssetType);
    const AssetData* data = AssetBundleSettings::AssetBundleConfigFile().GetAssetData(*keys);
    // The array stays empty, and for that CanLoad later refuses the load.
    if (!data) return Log::Error("Not Find AssetData For Asset:" + mAssetName);
    if (data->mOwnerBundleName.empty()) {
        return Log::Error("Not Find AssetBundle In Config:{}{}", data->mAbIndex, OwnerBundleName);
    }
    mAssetBundleArray = {data->mOwnerBundleName};
}

bool AssetRes::LoadSync() {
    // Listeners run inside the load. The extra count keeps one that releases the bundle from
    // unloading it before the load is over.
    const HeldResources held = HoldDependRes();
    const bool loaded = RequestedRes::LoadSync();
    UnHoldDependRes(held);
    return loaded;
}

Ref<AssetBundle> AssetRes::FindBundle() const {
    const auto res = std::dynamic_pointer_cast<AssetBundleRes>(FindBundleRes(AssetBundleName()));
    if (!res) return nullptr;
    // A bundle that was requested but not read yet is read now, so a synchronous load need not
    // wait for the queue. Without an open request this does nothing, and a bundle still waiting
    // gives null.
    res->FinishRequest();
    return res->AssetBundle();
}

bool AssetRes::CanLoad() {
    if (mAssetBundleArray.empty()) return false;
    if (FindBundle()) return true;
    Log::Error("Failed to Load Asset, Not Find AssetBundleImage:" + AssetBundleName());
    return false;
}

Ref<engine::Asset> AssetRes::Read() {
    const Ref<AssetBundle> bundle = FindBundle();
    // Held weakly, so that a loaded asset does not keep an unloaded bundle in memory.
    readFrom_ = bundle;
    return bundle ? bundle->Load(AssetType, mAssetName, *ResBridge::Library) : nullptr;
}

std::string AssetRes::DescribeFailure(bool wasRequested) const {
    return "Failed Load Asset:" + mAssetName +
           (wasRequested ? "" : ":" + AssetType + ":" + AssetBundleName());
}

void AssetRes::OnReleaseRes() {
    // Null once the bundle itself is gone, and then there is nothing to unload from. This too must
    // precede the base class, which clears mAsset.
    const Ref<AssetBundle> bundle = readFrom_.lock();
    // Templates are left to their bundle.
    if (bundle && mAsset && !dynamic_cast<const Template*>(mAsset.get())) bundle->Unload(*mAsset);
    Res::OnReleaseRes();
}

std::string AssetRes::ToString() const {
    return fmt::format("Type:Asset\t {0}\t FromAssetBundle:{1}", Res::ToString(), AssetBundleName());
}

void AssetRes::OnRecycled() {
    RequestedRes::OnRecycled();
    mAssetBundleArray.clear();
    readFrom_.reset();
}
