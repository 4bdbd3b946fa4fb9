/*
 * Loads resources for one client and keeps a reference on each until the client lets go. Requests
 * pass through Hold, which takes the resource from ResMgr, holds its bundles first and queues
 * whatever is not ready. LoadSync drains that queue on the spot, while DoLoadAsync starts what can
 * start and is entered again from OnResLoadFinish as each load ends. mLoadingCount covers both
 * waiting and started resources, so zero means the batch is over.
 */
#include "assets/ResLoader.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "assets/ResMgr.h"
#include "assets/config/ResSearchKeys.h"
#include "assets/res/Res.h"
#include "engine/content/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

struct Failures : SingleTon<Failures> {
    int count = 0;
};

}  // namespace

Pooled<ResLoader> ResLoader::Allocate() {
    return ObjectPool<ResLoader>::Instance().Allocate();
}

int ResLoader::FailureCount() {
    return Failures::Instance().count;
}

Ref<Asset> ResLoader::LoadAssetSync(std::string_view ownerBundle, std::string_view name,
                                    std::string_view type) {
    const ResPtr res = LoadResSync(*ResSearchKeys::Allocate(name, ownerBundle, type));
    return res ? res->Asset() : nullptr;
}

// Drains the whole queue, so resources queued earlier by Add2Load are loaded here too.
std::shared_ptr<Res> ResLoader::LoadResSync(const ResSearchKeys& keys) {
    const ResPtr res = Hold(keys, /*lastOrder=*/true);
    LoadSync();
    // The list of visited bundles is valid for one batch only. If it were kept, Hold would skip a
    // bundle that has been released since.
    tempDepends.clear();
    if (!res) Log::Error("Failed to Load Res:" + keys.ToString());
    // Asked for earlier by LoadAsync, and wanted now.
    if (res && res->State() == ResState::Loading) res->LoadSync();
    if (!res || res->State() != ResState::Ready) ++Failures::Instance().count;
    return res;
}

void ResLoader::LoadSync() {
    while (!mWaitLoadList.empty()) {
        const ResPtr res = std::move(mWaitLoadList.front());
        mWaitLoadList.pop_front();
        // The queue and the count are updated before the load runs, so that code called from the
        // load finds them in agreement.
        --mLoadingCount;
        res->LoadSync();
    }
}

void ResLoader::Add2Load(std::string_view name, Listener listener, bool lastOrder) {
    Queue({}, name, {}, std::move(listener), lastOrder);
}

void ResLoader::Add2Load(std::string_view ownerBundle, std::string_view name, Listener listener,
                         bool lastOrder) {
    Queue(ownerBundle, name, {}, std::move(listener), lastOrder);
}

void ResLoader::Add2Load(const std::vector<std::string>& names) {
    for (const std::string& name : names | std::views::reverse) Add2Load(name);
}

void ResLoader::Queue(std::string_view ownerBundle, std::string_view name, std::string_view type,
                      Listener listener, bool lastOrder) {
    Add2Load(*ResSearchKeys::Allocate(name, ownerBundle, type), std::move(listener), lastOrder);
}

void ResLoader::Add2Load(const ResSearchKeys& keys, Listener listener, bool lastOrder) {
    if (const ResPtr res = Hold(keys, lastOrder)) {
        res->RegisteOnResLoadDoneEvent(mCallbackRecordList, std::move(listener));
    } else {
        ++Failures::Instance().count;
    }
}

// Holds dependencies by recursion before the resource itself. If hero lists units and units lists
// shared, and none is ready, the queue gets shared, units, hero. Each bundle enters tempDepends
// before the recursive call, which also ends the recursion when two bundles list each other. A
// dependency that is not found is skipped, and the resource is still queued.
ResLoader::ResPtr ResLoader::Hold(const ResSearchKeys& keys, bool lastOrder) {
    if (ResPtr held = FindResInArray(keys)) return held;
    const ResPtr res = ResMgr::Instance().GetRes(keys, true);
    if (!res) return nullptr;
    for (const std::string& bundle : res->GetDependResList()) {
        if (std::ranges::find(tempDepends, bundle) != tempDepends.end()) continue;
        tempDepends.push_back(bundle);
        Hold(*ResSearchKeys::Allocate(bundle, {}, AssetBundle::kKind), /*lastOrder=*/true);
    }
    AddRes2Array(res, lastOrder);
    return res;
}

ResLoader::ResPtr ResLoader::FindResInArray(const ResSearchKeys& keys) const {
    for (const ResPtr& res : mResList.Named(keys.AssetName) | std::views::reverse) {
        if (keys.Match(*res)) return res;
    }
    return nullptr;
}

// Takes one reference per resource, however often it is asked for, to match the single Release in
// ReleaseRes or ReleaseAllRes. A resource that is already ready is held but not queued or counted.
void ResLoader::AddRes2Array(const ResPtr& res, bool lastOrder) {
    if (std::ranges::count(mResList.Named(res->AssetName()), res) > 0) return;
    res->Retain();
    mResList.Add(res);
    if (res->State() == ResState::Ready) return;
    ++mLoadingCount;
    mWaitLoadList.insert(lastOrder ? mWaitLoadList.end() : mWaitLoadList.begin(), res);
}

void ResLoader::LoadAsync(Action listener) {
    mListener = std::move(listener);
    tempDepends.clear();
    DoLoadAsync();
}

void ResLoader::DoLoadAsync() {
    // Ends when ReleaseAllRes resets the lifetime. After that this loader may be deleted, so the
    // loop must not touch a member again.
    const Owner stillHeld = mCallbackRecordList;
    while (const ResPtr res = TakeNextToStart()) {
        // Must come before anything that can finish the load, because OnResLoadFinish ignores a
        // resource that is not listed here.
        started_.push_back(res.get());
        // It may have become ready while it waited, for example through another loader.
        // OnResLoadFinish calls DoLoadAsync again, so the rest of the queue is handled there.
        if (res->State() == ResState::Ready) return OnResLoadFinish(true, *res);
        res->RegisteOnResLoadDoneEvent(mCallbackRecordList,
                                       [this](bool success, Res& done) { OnResLoadFinish(success, done); });
        res->LoadAsync();
        // A load may end at once, and its listener may give this loader back.
        if (!stillHeld) return;
    }
    // The listener is moved out before it runs, so it runs once and may itself queue more and call
    // LoadAsync with a new listener.
    if (mLoadingCount == 0 && mListener) std::exchange(mListener, {})();
}

// Null means that the queue is empty, or that all of it waits for loads under way, whose end calls
// DoLoadAsync again.
ResLoader::ResPtr ResLoader::TakeNextToStart() {
    auto next = std::ranges::find_if(mWaitLoadList, &Res::IsDependResLoadFinish);
    if (next == mWaitLoadList.end()) {
        if (mWaitLoadList.empty() || !started_.empty()) return nullptr;
        // With nothing under way, what they wait for has failed. Bundles go first, as in a synchronous
        // load, and an asset without its bundle fails too.
        next = std::ranges::find(mWaitLoadList, AssetBundle::kKind, &Res::AssetType);
        if (next == mWaitLoadList.end()) next = mWaitLoadList.begin();
    }
    const ResPtr res = *next;
    mWaitLoadList.erase(next);
    return res;
}

void ResLoader::OnResLoadFinish(bool success, Res& res) {
    if (std::erase(started_, &res) == 0) return;  // released meanwhile
    if (!success) ++Failures::Instance().count;
    --mLoadingCount;
    DoLoadAsync();
}

void ResLoader::ReleaseRes(std::string_view name) {
    if (name.empty()) return;
    const ResPtr res = FindResInArray(*ResSearchKeys::Allocate(name));
    if (!res) return;
    // The sum makes both erasures run. With two resources waiting and one started the count is 3,
    // and releasing any of them makes it 2.
    const bool wasLoading = std::erase(mWaitLoadList, res) + std::erase(started_, res.get()) > 0;
    // When the last pending resource is released, the batch listener is dropped without being
    // called.
    if (wasLoading && --mLoadingCount == 0) mListener = {};
    mResList.Remove(res);
    res->Release();
    ResMgr::ClearOnUpdate();
    // No load is left whose end would start the others.
    if (wasLoading && mListener && started_.empty()) DoLoadAsync();
}

// Empties the loader's own state before it releases anything, so code reached from a Release finds
// nothing left to load or release twice.
void ResLoader::ReleaseAllRes() {
    mListener = {};
    mLoadingCount = 0;
    mWaitLoadList.clear();
    started_.clear();
    tempDepends.clear();
    const ResTable held = std::exchange(mResList, {});
    for (const ResPtr& res : held.All()) {
        res->UnRegisteOnResLoadDoneEvent(mCallbackRecordList);
        res->Release();
    }
    if (!held.All().empty()) ResMgr::ClearOnUpdate();
    mCallbackRecordList.Reset();
}

void ResLoader::AddObjectForDestroyWhenRecycle2Cache(SceneObject& object) {
    mObject2Unload.emplace_back(object);
}

// Destroys the objects while their assets are still held; handles whose object is already gone are
// skipped. Recycle then calls ReleaseAllRes through OnRecycled and deletes this loader if the pool
// is full, so nothing may follow it.
void ResLoader::Recycle2Cache() {
    for (const auto& object : std::exchange(mObject2Unload, {})) {
        if (object) object->Destroy();
    }
    ObjectPool<ResLoader>::Instance().Recycle(this);
}
