#include "dungeon/props/GiantPickaxe.h"

#include <algorithm>

#include "dungeon/player/PlayerMove.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"

using namespace engine;

ENGINE_COMPONENT(GiantPickaxe);

namespace {

// Seconds before and after each strike.
constexpr float kRaiseTime = 0.6f;
constexpr float kRestTime = 0.5f;

}  // namespace

void GiantPickaxe::InitValue(const PropData& propData) {
    _propData = propData;
    _attackTimes = propData.harmTimes;
    _attackSize = Vec3(propData.harmRange, 1, propData.harmRange);
}

void GiantPickaxe::SetRootNode(SceneObject& node) {
    _rootNode = node;
    stats_ = PlayerMove::Instance->playerProperty;
    LeaveInUse();
    // While another is in use the avatar's values are that one's, so the true ones come from it.
    _startSize = inUse_.empty() ? Reach().Size() : inUse_.front()->_startSize;
    _startStrength = inUse_.empty() ? stats_->MingingStrength : inUse_.front()->_startStrength;
    inUse_.emplace_back(this);
}

void GiantPickaxe::Raise() {
    if (_attackTimes <= 0) return Finish();
    Swing();
    Log::Info("十字镐");
    const auto strike = [this] { Strike(); };
    After(kRaiseTime, strike, Clock::Real);
}

void GiantPickaxe::Strike() {
    Reach().SetSize(_attackSize);
    stats_->MingingStrength = _propData.harmValue;
    --_attackTimes;
    const auto raise = [this] { Raise(); };
    After(kRestTime, raise, Clock::Real);
}

void GiantPickaxe::Finish() {
    Release();
    Object().Destroy();
}

void GiantPickaxe::OnDestroy() {
    // One still swinging when the scene ends gives the strength back too: a test launch hands the stats
    // on to its next attempt.
    Release();
}

void GiantPickaxe::Release() {
    if (std::ranges::find(inUse_, Handle<GiantPickaxe>(this)) == inUse_.end()) return;
    LeaveInUse();
    if (!inUse_.empty()) return;
    if (_rootNode) Reach().SetSize(_startSize);
    stats_->MingingStrength = _startStrength;
}

BoxCollider& GiantPickaxe::Reach() const {
    return _rootNode->Child<BoxCollider>("Trigger");
}

void GiantPickaxe::LeaveInUse() {
    std::erase_if(inUse_,
                  [this](const Handle<GiantPickaxe>& other) { return !other || other.Get() == this; });
}
