#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/ObjectPool.h"
#include "assets/res/ResTable.h"
#include "engine/content/Asset.h"
#include "engine/scene/Timer.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

/// A client of the resource kit: loads assets by name, in any case, and keeps them and their bundles
/// loaded until it is given back. It owns the listeners handed to it, which end when it lets go.
class ResLoader {
public:
    using Listener = std::function<void(bool success, Res& res)>;

    static Pooled<ResLoader> Allocate();

    /// None, after an error in the log, when there is no such asset or it is broken.
    template <class T>
    engine::Ref<T> LoadSync(std::string_view name) {
        return LoadSync<T>({}, name);
    }
    template <class T>
    engine::Ref<T> LoadSync(std::string_view ownerBundle, std::string_view assetName) {
        return std::dynamic_pointer_cast<const T>(LoadAssetSync(ownerBundle, assetName, T::kKind));
    }
    /// The first asset of that name, whatever its kind.
    engine::Ref<engine::Asset> LoadSync(std::string_view name) { return LoadAssetSync({}, name, {}); }
    template <class T = engine::Sprite>
    engine::Ref<T> LoadSprite(std::string_view name) {
        return LoadSync<T>(name);
    }

    /// Loads everything that is queued, now.
    void LoadSync();
    /// The resource, loaded or failed; none for an unknown name.
    std::shared_ptr<Res> LoadResSync(const ResSearchKeys& keys);

    /// Queues a resource behind its bundles: at the end of the queue, or without `lastOrder` at its front.
    void Add2Load(const ResSearchKeys& keys, Listener listener = {}, bool lastOrder = true);
    void Add2Load(std::string_view name, Listener listener = {}, bool lastOrder = true);
    void Add2Load(std::string_view ownerBundle, std::string_view name, Listener listener = {},
                  bool lastOrder = true);
    /// The last name is queued first.
    void Add2Load(const std::vector<std::string>& names);
    template <class T>
    void Add2Load(std::string_view name, Listener listener = {}, bool lastOrder = true) {
        Queue({}, name, T::kKind, std::move(listener), lastOrder);
    }
    /// Loads the queue over the next frames. `listener` runs once, when all has loaded or failed.
    void LoadAsync(engine::Action listener = {});

    void ReleaseRes(std::string_view name);
    void ReleaseAllRes();
    void AddObjectForDestroyWhenRecycle2Cache(engine::SceneObject& object);

    /// How many requests, of all loaders, have ended without their asset since the launch.
    static int FailureCount();

    bool IsRecycled = false;

private:
    friend ObjectPool<ResLoader>;
    friend Recycler;

    using ResPtr = std::shared_ptr<Res>;

    ResLoader() = default;

    engine::Ref<engine::Asset> LoadAssetSync(std::string_view ownerBundle, std::string_view name,
                                             std::string_view type);
    void Queue(std::string_view ownerBundle, std::string_view name, std::string_view type, Listener listener,
               bool lastOrder);
    /// The resource that this loader now holds for the keys; none for an unknown name.
    ResPtr Hold(const ResSearchKeys& keys, bool lastOrder);
    ResPtr FindResInArray(const ResSearchKeys& keys) const;
    void AddRes2Array(const ResPtr& res, bool lastOrder);
    void DoLoadAsync();
    ResPtr TakeNextToStart();
    void OnResLoadFinish(bool success, Res& res);
    void Recycle2Cache();
    void OnRecycled() { ReleaseAllRes(); }

    std::vector<engine::Handle<engine::SceneObject>> mObject2Unload;
    ResTable mResList;
    std::deque<ResPtr> mWaitLoadList;
    engine::Action mListener;
    int mLoadingCount = 0;                 // waiting or started
    engine::Lifetime mCallbackRecordList;  // owns every listener that this loader put on a resource
    std::vector<std::string> tempDepends;

    std::vector<const Res*> started_;  // loading asynchronously
};
