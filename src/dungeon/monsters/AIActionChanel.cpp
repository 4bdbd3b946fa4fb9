/*
 * Carries out what a monster does on rousing, chasing, mining and dying, using the clip, player
 * and agent that AIData hands in. It holds no state of its own, and AIData changes its State
 * itself. The first three start clips or set a goal, while death also drops pickups and may spawn
 * more monsters.
 */
#include "dungeon/monsters/AIActionChanel.h"

#include "app/framework/ItemKinds.h"
#include "app/framework/TableIds.h"
#include "data/audio/AudioManager.h"
#include "data/config/FixedIds.h"
#include "dungeon/monsters/AIData.h"
#include "dungeon/monsters/Spawning.h"
#include "dungeon/props/PropBase.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavAgent.h"

using namespace engine;

namespace {

constexpr int kSplitCount = 2;

/// The more there are, the wider they scatter.
void DropEnergy(ExperiencePropType ball, int count, const Vec3& centre) {
    for (int i = 0; i < count; ++i) {
        DropPickup(static_cast<int>(ball), ScatterAround(centre, static_cast<float>(count)));
    }
}

}  // namespace

void AIActionChanel::RouseStateAction(const ClipRef& clip, ClipPlayer& anim, Owner owner,
                                      Action onEnd) const {
    // An empty action is not handed on, and the owner matters only together with one.
    if (!onEnd) return anim.Play(clip);
    anim.Play(clip, owner, std::move(onEnd));
}

void AIActionChanel::ChaseStateAction(bool isWalk, const ClipRef& clip, ClipPlayer& anim,
                                      NavAgent& agent) const {
    // Without isWalk the current clip plays on, but the goal is still renewed.
    if (isWalk) anim.Play(clip);
    agent.RequestDestination(AvatarPosition());
}

void AIActionChanel::MiningStateAction(const ClipRef& clip, ClipPlayer& anim, NavAgent& agent,
                                       const Ore& ore) const {
    anim.Play(clip);
    // With no ore left the agent keeps its former goal.
    if (ore.oreGo) agent.SetDestination(ore.oreGo->Position());
}

void AIActionChanel::DeadStateAction(AIData& data, const ClipRef& clip) const {
    data.anim->Play(clip);
    // The stats must exist here, which CheckAILife ensures through CanBeHurt.
    DropEnergy(ExperiencePropType::BigEnergyBall, data.property->MonsterDropEnergyLarge, data.Position());
    DropEnergy(ExperiencePropType::SmallEnergyBall, data.property->MonsterDropEnergySmall, data.Position());
    // The two small ones appear around the avatar, not where the big one died.
    if (data.AIID == MonsterIds::kBigOoze) {
        for (int i = 0; i < kSplitCount; ++i)
            SpawnMonster(MonsterIds::kSmallOoze, AroundAvatar(kWaveDistance));
    }
    AudioManager::Instance().PlaySound(data.isMiningBoss ? AudioDefine::SOUND_BOSS_DIES
                                                         : AudioDefine::SOUND_MONSTER_DIES);
}
