/*
 * Reduces the scene of a run to plain positions, circles of harm and a few numbers, from which the
 * pilot decides. Read goes once through the living monsters, lets AddThreatsOf turn those in sight
 * into threats, and adds the falling rock last. The result holds values and no handles, so it
 * shows the moment of the glance and does not follow the scene.
 */
#include "autoplay/Surroundings.h"

#include <algorithm>

#include "data/config/FixedIds.h"
#include "dungeon/monsters/AIData.h"
#include "dungeon/monsters/AIManager.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/run/TimeBlow.h"

using namespace engine;

namespace {

// Units.
constexpr float kSight = 11;
constexpr float kMonsterReach = 1.3f;
constexpr float kBossReach = 4.5f;  // closer than this it starts to smash
constexpr float kSmashReach = 8.5f;
constexpr float kRayReach = 2;
constexpr float kRockReach = 4.8f;

constexpr float kWarningHarm = 25;  // what a warning on the ground is taken to be worth

void AddThreatsOf(const AIData& monster, Surroundings& seen) {
    const Vec2 position = OnGround(monster.Position());
    // A monster that stands, or is busy with a skill, is a threat with speed 0.
    const bool chases = monster.State == AIState::Chase && !monster.isUsingSkill;
    seen.threats.push_back({position, monster.isMiningBoss ? kBossReach : kMonsterReach,
                            static_cast<float>(monster.property->MonsterAttack),
                            chases ? static_cast<float>(monster.property->MonsterMove) * kSpeedPerMove : 0});
    if (!monster.isUsingSkill) return;
    // The smash comes on top of the boss's own circle, so its reach grows from 4.5 to 8.5 units.
    if (monster.skill == Skill::砸地板) seen.threats.push_back({position, kSmashReach, kWarningHarm});
    // The ray's circle lies around the miner, not the boss: the place where he stands now is the
    // one to leave.
    if (monster.skill == Skill::石化光线) seen.threats.push_back({seen.miner, kRayReach, kWarningHarm});
}

}  // namespace

Surroundings Surroundings::Read() {
    const PlayerMove& avatar = *PlayerMove::Instance;
    const PlayerProperty& stats = *avatar.playerProperty;
    Surroundings seen;
    seen.miner = OnGround(avatar.Object().Position());
    seen.speed = stats.MoveSpeed;
    // 30 HP of 120 give 0.25.
    seen.lifeShare = static_cast<float>(stats.HP) / static_cast<float>(stats.MaxHP);

    for (const Handle<AIData>& monster : AIManager::Instance->AIList) {
        if (!monster || !monster->HasLife()) continue;
        const Vec2 position = OnGround(monster->Position());
        // Noted before the test for sight, so a boss more than 11 units away is known here but
        // missing from monsters and threats.
        if (monster->isMiningBoss) seen.boss = position;
        if (glm::distance(position, seen.miner) > kSight) continue;
        seen.monsters.push_back(position);
        AddThreatsOf(*monster, seen);
    }
    // Warning and strike share one circle at the warning's position, so it stays in force from the
    // first sign until the blow is over.
    if (avatar.WarringEffect->IsActive() || TimeBlow::Instance->BlowEffect->IsActive()) {
        seen.threats.push_back({OnGround(avatar.WarringEffect->Position()), kRockReach, kWarningHarm});
    }
    return seen;
}

int Surroundings::MonstersWithin(float distance) const {
    // Counts only monsters in sight, so a distance beyond 11 units finds no more.
    return static_cast<int>(std::ranges::count_if(
        monsters, [&](Vec2 monster) { return glm::distance(monster, miner) < distance; }));
}
