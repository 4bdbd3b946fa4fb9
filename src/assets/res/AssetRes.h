/*
 * Ties an asset or a scene to the bundle it lies in. Both kinds share Init, CanLoad and the name
 * of the owning bundle. The scene kind replaces the two load methods, so it opens no request,
 * reads nothing and leaves mAsset null.
 */
#pragma once

#include "assets/ObjectPool.h"
#include "assets/res/RequestedRes.h"

namespace engine {
class AssetBundle;
}

/// An asset inside a bundle.
class AssetRes : public RequestedRes {
public:
    static Pooled<AssetRes> Allocate(const std::string& name, const std::string& ownerBundleName,
                                     const std::string& assetType);

    /// Empty when the config names none.
    std::string AssetBundleName() const { return mAssetBundleArray.empty() ? "" : mAssetBundleArray[0]; }

    bool LoadSync() override;
    std::vector<std::string> GetDependResList() const override { return mAssetBundleArray; }
    std::string ToString() const override;
    void Recycle2Cache() override { ObjectPool<AssetRes>::Instance().Recycle(this); }
    void OnRecycled() override;

protected:
    void Init(const std::string& name, const std::string& ownerBundleName, const std::string& assetType);
    bool CanLoad() override;

private:
    void InitAssetBundleName();
    /// None when it is not loaded.
    engine::Ref<engine::AssetBundle> FindBundle() const;
    engine::Ref<engine::Asset> Read() override;
    std::string DescribeFailure(bool wasRequested) const override;
    void OnReleaseRes() override;

    // Holds one name or none, and GetDependResList hands it out as what must load first.
    std::vector<std::string> mAssetBundleArray;
    std::weak_ptr<const engine::AssetBundle> readFrom_;
};

/// A scene inside a bundle. Once it is ready the world opens the scene by name.
class AssetBundleSceneRes : public AssetRes {
public:
    static Pooled<AssetBundleSceneRes> Allocate(const std::string& name, const std::string& ownerBundleName,
                                                const std::string& assetType);

    // A bundle that is there is enough to be ready. The result is false for a scene that was ready
    // before, as this call then loads nothing.
    bool LoadSync() override { return mResState == ResState::Waiting && CanLoad() && EndLoad(true); }
    // Ends within the call; a missing bundle tells the listeners of the failure at once.
    void LoadAsync() override {
        if (mResState == ResState::Waiting) EndLoad(CanLoad());
    }
    void Recycle2Cache() override { ObjectPool<AssetBundleSceneRes>::Instance().Recycle(this); }
};
