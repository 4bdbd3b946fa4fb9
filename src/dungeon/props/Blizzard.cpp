/*
 * Runs a countdown of one step a second in real time, with the stage chosen by the steps left.
 * From 7, say, the frost overlay comes at 6, monsters are hurt and slowed at 5, 4, 3 and 2, the
 * fade replaces the frost at 2, and at 0 all is destroyed. InitValue must set the count before
 * Start.
 */
#include "dungeon/props/Blizzard.h"

#include "dungeon/monsters/AIData.h"
#include "dungeon/monsters/AIManager.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/ComponentType.h"

using namespace engine;

ENGINE_COMPONENT(Blizzard);

namespace {

// The steps left at which each stage comes.
constexpr int kFrostStep = 6;
constexpr int kFirstHarmStep = 5;
constexpr int kThawStep = 2;  // also the last that harms

}  // namespace

void Blizzard::Describe(Fields& fields) {
    fields("frozenCycle", frozenCycle);
    fields("frozenFade", frozenFade);
}

void Blizzard::InitValue(const PropData& propData) {
    _propData = propData;
    _persistTime = propData.persistTime;
    _persistHarm = propData.persistHarm;
}

void Blizzard::Start() {
    const auto countDown = [this] { CountDown(); };
    Every(_time, countDown, Clock::Real);
    Step();
}

void Blizzard::CountDown() {
    --_persistTime;
    if (_persistTime == kFrostStep) ShowOverlay(frozenCycle);
    if (_persistTime == kThawStep) ShowOverlay(frozenFade);
    Step();
}

void Blizzard::Step() {
    if (_persistTime <= 0) {
        // The overlay hangs under the camera, not under this object, so it has to be destroyed
        // separately.
        if (_tempFrozen) _tempFrozen->Destroy();
        return Object().Destroy();
    }
    if (_persistTime < kThawStep || _persistTime > kFirstHarmStep) return;
    // Loops over a copy, so a hit that changes AIList cannot upset the loop.
    for (const Handle<AIData>& monster : std::vector(AIManager::Instance->AIList)) {
        if (!monster) continue;
        monster->SlowDown(_propData.slowDown);
        monster->HurtByProp(_persistHarm);
    }
}

void Blizzard::ShowOverlay(const Ref<Template>& overlay) {
    if (_tempFrozen) _tempFrozen->Destroy();
    _tempFrozen = Instantiate(overlay, &Camera::Main()->Object());
}
