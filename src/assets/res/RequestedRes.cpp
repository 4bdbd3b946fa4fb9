/*
 * Runs a one-step read either at once or through the manager's queue. LoadAsync opens a request
 * and queues the resource; DoLoadAsync later waits with the bundles held and then answers it.
 * FinishRequest may answer earlier, and requestOpen_ sees to it that a request is read once.
 */
#include "assets/res/RequestedRes.h"

#include <utility>

#include "assets/ResMgr.h"
#include "engine/core/Log.h"

using namespace engine;

bool RequestedRes::LoadSync() {
    if (requestOpen_) {
        FinishRequest();
        return mResState == ResState::Ready;
    }
    if (mResState != ResState::Waiting || !CanLoad()) return false;
    mResState = ResState::Loading;
    return Load(/*wasRequested=*/false);
}

void RequestedRes::LoadAsync() {
    if (mResState != ResState::Waiting) return;
    mResState = ResState::Loading;
    requestOpen_ = true;
    ResMgr::Instance().PushIEnumeratorTask(shared_from_this());
}

void RequestedRes::DoLoadAsync(Action finishCallback) {
    // A resource that lost its last user while queued could not be released then, as it was
    // loading. It fails here and goes back to waiting.
    if (requestOpen_ && (RefCount() <= 0 || !CanLoad())) {
        requestOpen_ = false;
        EndLoad(false);
    }
    if (!requestOpen_) return finishCallback();
    const auto self = std::static_pointer_cast<RequestedRes>(shared_from_this());
    ResMgr::Instance().AwaitRequest([self, held = HoldDependRes(), finish = std::move(finishCallback)] {
        self->FinishRequest();
        UnHoldDependRes(held);
        finish();
    });
}

void RequestedRes::FinishRequest() {
    // The request is closed before the read, so a listener that asks again does not start it
    // twice.
    if (std::exchange(requestOpen_, false)) Load(/*wasRequested=*/true);
}

bool RequestedRes::Load(bool wasRequested) {
    try {
        mAsset = Read();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    if (!mAsset) Log::Error(DescribeFailure(wasRequested));
    return EndLoad(mAsset != nullptr);
}

void RequestedRes::OnRecycled() {
    Res::OnRecycled();
    requestOpen_ = false;
}
