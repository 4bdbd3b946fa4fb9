#pragma once

#include "assets/ObjectPool.h"
#include "assets/res/RequestedRes.h"
#include "engine/content/AssetBundle.h"

/// A bundle, from the download folder or else the package. While it is loaded the world finds its assets.
class AssetBundleRes : public RequestedRes {
public:
    static Pooled<AssetBundleRes> Allocate(const std::string& name);

    engine::Ref<engine::AssetBundle> AssetBundle() const {
        return std::static_pointer_cast<const engine::AssetBundle>(mAsset);
    }

    std::vector<std::string> GetDependResList() const override { return mDependResList; }
    bool UnloadImage(bool flag) override;
    std::string ToString() const override { return "Type:AssetBundle\t " + Res::ToString(); }
    void Recycle2Cache() override { ObjectPool<AssetBundleRes>::Instance().Recycle(this); }
    void OnRecycled() override;

private:
    engine::Ref<engine::Asset> Read() override;
    std::string DescribeFailure(bool wasRequested) const override;
    void OnReleaseRes() override;

    bool mUnloadFlag = true;
    std::vector<std::string> mDependResList;
};
