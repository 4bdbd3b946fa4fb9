/*
 * Strikes at a fixed interval of real time and counts down the strikes left. InitValue and
 * SetRootNode have to run before Start reaches BeginStrikes, because the first strike happens at
 * once and reads both the count and the avatar's node.
 */
#include "dungeon/props/Sickle.h"

#include <algorithm>

#include "app/framework/EventMgr.h"
#include "dungeon/monsters/AIData.h"
#include "dungeon/monsters/AIManager.h"
#include "dungeon/player/PlayerMove.h"
#include "engine/scene/ComponentType.h"

using namespace engine;

ENGINE_COMPONENT(Sickle);

void Sickle::InitValue(const PropData& propData) {
    _propData = propData;
    _attackTimes = propData.harmTimes;
    _attackRange = propData.harmRange;
    _harmValue = propData.harmValue;
    _recoveryLifeValue = propData.restoreLife;
}

void Sickle::BeginStrikes() {
    const auto strike = [this] { Strike(); };
    Every(_time, strike, Clock::Real);
    Strike();
}

void Sickle::Strike() {
    // The object outlives its last strike by one interval: with harmTimes 3, strikes come at about
    // 0, 1.15 and 2.3 seconds, and the call at 3.45 destroys it.
    if (_attackTimes <= 0) return Object().Destroy();
    Swing();
    const Vec3 centre = _rootNode->Position();
    // Walks a copy, so a change to AIList while a monster is being hurt cannot upset the loop.
    for (const Handle<AIData>& monster : std::vector(AIManager::Instance->AIList)) {
        if (!monster || glm::distance(monster->Object().Position(), centre) >= _attackRange) continue;
        monster->HurtByProp(_harmValue);
        HealAvatar();
    }
    --_attackTimes;
}

void Sickle::HealAvatar() const {
    PlayerProperty& stats = *PlayerMove::Instance->playerProperty;
    stats.HP = std::min(std::max(stats.HP + _recoveryLifeValue, 0), stats.MaxHP);
    PlayerMove::Instance->ShowDmageText(_recoveryLifeValue, DamageType::HP);
    EventMgr::SendEvent(EventEnum::RoleHpChange);
}
