#include "dungeon/props/GiantPickaxe.h"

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

int& MiningStrength() {
    return PlayerMove::Instance->playerProperty->MingingStrength;
}

}  // namespace

void GiantPickaxe::InitValue(const PropData& propData) {
    _propData = propData;
    _attackTimes = propData.harmTimes;
    _attackSize = Vec3(propData.harmRange, 1, propData.harmRange);
}

void GiantPickaxe::SetRootNode(SceneObject& node) {
    _rootNode = node;
    LeaveInUse();
    // While another is in use the avatar's values are that one's, so the true ones come from it.
    _startSize = inUse_.empty() ? Reach().Size() : inUse_.front()->_startSize;
    _startStrength = inUse_.empty() ? MiningStrength() : inUse_.front()->_startStrength;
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
    MiningStrength() = _propData.harmValue;
    --_attackTimes;
    const auto raise = [this] { Raise(); };
    After(kRestTime, raise, Clock::Real);
}

void GiantPickaxe::Finish() {
    LeaveInUse();
    if (inUse_.empty()) {
        Reach().SetSize(_startSize);
        MiningStrength() = _startStrength;
    }
    Object().Destroy();
}

BoxCollider& GiantPickaxe::Reach() const {
    return _rootNode->Child<BoxCollider>("Trigger");
}

void GiantPickaxe::LeaveInUse() {
    std::erase_if(inUse_,
                  [this](const Handle<GiantPickaxe>& other) { return !other || other.Get() == this; });
}
