/*
 * Keeps the life cycle that resources share: waiting, loading, ready and back. A load ends in
 * EndLoad, which settles the state and tells the listeners, and a count of zero leads to
 * ReleaseRes. The bundles a load needs are found by name through the manager and held with an
 * extra count meanwhile.
 */
#include "assets/res/Res.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>
#include <utility>

#include "assets/ResMgr.h"
#include "assets/config/ResSearchKeys.h"
#include "engine/content/AssetBundle.h"
#include "engine/scene/Guard.h"

using namespace engine;

float Res::Progress() const {
    if (mResState == ResState::Loading) return CalculateProgress();
    return mResState == ResState::Ready ? 1 : 0;
}

std::string Res::ToString() const {
    // In the order of ResState, whose value is the index.
    constexpr const char* kStateNames[] = {"Waiting", "Loading", "Ready"};
    return fmt::format("Name:{0}\t State:{1}\t RefCount:{2}", mAssetName,
                       kStateNames[static_cast<int>(mResState)], RefCount());
}

void Res::RegisteOnResLoadDoneEvent(Owner owner, Listener listener) {
    if (!listener) return;
    if (mResState == ResState::Ready) return listener(true, *this);
    mOnResLoadDoneEvent.emplace_back(owner, std::move(listener));
}

void Res::UnRegisteOnResLoadDoneEvent(Owner owner) {
    std::erase_if(mOnResLoadDoneEvent, [&](const auto& entry) { return entry.first == owner; });
}

bool Res::EndLoad(bool success) {
    mResState = success ? ResState::Ready : ResState::Waiting;
    // The state is final by now and the member list is emptied first, so a listener that registers
    // again joins a fresh list instead of changing the one being walked.
    for (const auto& entry : std::exchange(mOnResLoadDoneEvent, {})) {
        if (entry.first) Guard(entry.first, [&] { entry.second(success, *this); });
    }
    return success;
}

std::shared_ptr<Res> Res::FindBundleRes(const std::string& name) {
    return ResMgr::Instance().GetRes(*ResSearchKeys::Allocate(name, {}, AssetBundle::kKind), false);
}

bool Res::IsDependResLoadFinish() const {
    return std::ranges::all_of(GetDependResList(), [](const std::string& name) {
        const auto bundle = FindBundleRes(name);
        return bundle && bundle->State() == ResState::Ready;
    });
}

Res::HeldResources Res::HoldDependRes() const {
    const std::vector<std::string> names = GetDependResList();
    HeldResources held;
    for (const std::string& name : names | std::views::reverse) {
        // A bundle without a live resource is skipped. The pointers are kept, so UnHoldDependRes
        // releases just those retained here, whatever the manager holds by then.
        if (auto bundle = FindBundleRes(name)) held.emplace_back(std::move(bundle))->Retain();
    }
    return held;
}

void Res::UnHoldDependRes(const HeldResources& held) {
    for (const auto& bundle : held) bundle->Release();
}

bool Res::ReleaseRes() {
    // A waiting resource has nothing to unload, hence true; a loading one gives false and goes on
    // loading.
    if (mResState != ResState::Ready) return mResState == ResState::Waiting;
    OnReleaseRes();
    mOnResLoadDoneEvent.clear();
    mResState = ResState::Waiting;
    return true;
}

void Res::OnRecycled() {
    mAssetName.clear();
    OwnerBundleName.clear();
    AssetType.clear();
    mResState = ResState::Waiting;
    mAsset.reset();
    mOnResLoadDoneEvent.clear();
    ResetRefCount();
}
