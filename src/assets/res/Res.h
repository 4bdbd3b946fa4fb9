#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/res/SimpleRC.h"
#include "engine/content/Asset.h"
#include "engine/scene/Timer.h"

enum class ResState { Waiting, Loading, Ready };

/// An asset or a bundle as all loaders share it. It is loaded while its count is above zero, and goes
/// back to its pool with the last pointer to it.
class Res : public SimpleRC, public std::enable_shared_from_this<Res> {
public:
    using Listener = std::function<void(bool success, Res& res)>;

    const std::string& AssetName() const { return mAssetName; }
    ResState State() const { return mResState; }
    const engine::Ref<engine::Asset>& Asset() const { return mAsset; }
    /// From 0 to 1.
    float Progress() const;
    virtual std::string ToString() const;

    /// Tells `listener` once how the load ends; at once when the resource is ready.
    void RegisteOnResLoadDoneEvent(engine::Owner owner, Listener listener);
    /// Removes the listeners of that owner.
    void UnRegisteOnResLoadDoneEvent(engine::Owner owner);

    virtual bool LoadSync() { return false; }
    virtual void LoadAsync() {}
    /// The body of the task in the manager's queue. It calls `finishCallback` exactly once.
    virtual void DoLoadAsync(engine::Action finishCallback) { finishCallback(); }

    /// The names of the bundles that load first.
    virtual std::vector<std::string> GetDependResList() const { return {}; }
    bool IsDependResLoadFinish() const;

    /// Sets whether a bundle takes its assets with it when it is unloaded; false for any other kind.
    virtual bool UnloadImage(bool /*flag*/) { return false; }
    /// Unloads. False while it is loading.
    bool ReleaseRes();

    virtual void Recycle2Cache() {}
    virtual void OnRecycled();

    std::string OwnerBundleName;  // as the search keys named it
    std::string AssetType;        // an asset class's kKind, or empty
    bool IsRecycled = false;

protected:
    using HeldResources = std::vector<std::shared_ptr<Res>>;

    /// The live resource of that bundle, if there is one.
    static std::shared_ptr<Res> FindBundleRes(const std::string& name);

    void OnZeroRef() override { ReleaseRes(); }
    virtual float CalculateProgress() const { return 0; }
    virtual void OnReleaseRes() { mAsset.reset(); }

    /// Becomes ready, or goes back to waiting, and tells the listeners. Gives `success`.
    bool EndLoad(bool success);
    HeldResources HoldDependRes() const;
    static void UnHoldDependRes(const HeldResources& held);

    std::string mAssetName;
    ResState mResState = ResState::Waiting;
    engine::Ref<engine::Asset> mAsset;

private:
    std::vector<std::pair<engine::Owner, Listener>> mOnResLoadDoneEvent;
};

using IRes = Res;
