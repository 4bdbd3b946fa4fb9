/*
 * Steps the live monsters once a second and keeps the clips they share. Each step lets a monster
 * act, switches its navigation agent on or off, and then lets three boss ids pick a skill by their
 * distance from the avatar. The clip sets are apart from this: AddShareAIAnim must have filled a
 * set before GetShareAIAnim can find it.
 */
#include "dungeon/monsters/AIManager.h"

#include "assets/ResLoaderManager.h"
#include "dungeon/monsters/AIData.h"
#include "dungeon/monsters/Spawning.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/run/TimeBlow.h"
#include "engine/animation/Clip.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Guard.h"

using namespace engine;

ENGINE_COMPONENT(AIManager);

namespace {

constexpr int kIronhornId = 2010;
constexpr int kStonegazeId = 2020;
constexpr int kBoneKingId = 2030;

constexpr int kSkillCooldown = 10;  // ticks

// Distances from the avatar.
constexpr float kSmashRange = 5;
constexpr float kNear = 10;  // the ray needs it this near; the charge and the throw, further off
constexpr float kChargeRange = 30;
constexpr float kThrowRange = 50;

void StartSkill(AIData& boss, Skill skill) {
    boss.skill = skill;
    boss.ChangeSkill();
}

/// Starts the skill if the boss has waited long enough, and then begins the wait again.
void StartWhenReady(AIData& boss, Skill skill) {
    // ChooseSkill raises SkillCD first, so from 0 the tenth tick is the first to pass. The count
    // also runs on out of range, so a boss that has waited long starts as soon as the distance
    // fits.
    if (boss.SkillCD < kSkillCooldown) return;
    boss.SkillCD = 0;
    StartSkill(boss, skill);
}

void ChooseSkill(AIData& boss) {
    if (boss.AIID != kIronhornId && boss.AIID != kStonegazeId && boss.AIID != kBoneKingId) return;
    ++boss.SkillCD;
    const float distance = glm::distance(AvatarPosition(), boss.Position());
    if (boss.AIID == kIronhornId) {
        if (kNear < distance && distance < kChargeRange) StartWhenReady(boss, Skill::冲锋);
        // The smash has no wait and leaves SkillCD alone. At distance 4 it starts, at 7 neither
        // skill does, and at 20 the charge does once its wait is over.
        if (distance < kSmashRange) StartSkill(boss, Skill::砸地板);
    } else if (boss.AIID == kStonegazeId) {
        if (distance <= kNear) StartWhenReady(boss, Skill::石化光线);
    } else {
        StartWhenReady(boss, Skill::召唤狗腿);
        if (kNear < distance && distance < kThrowRange) StartSkill(boss, Skill::投掷);
    }
}

void TickMonster(AIData& monster) {
    monster.Rearm();
    if (!monster.isUsingSkill) monster.Act();
    // A dead monster, or any monster once isEnd is set, stops here and so chooses no new skill.
    if (monster.State == AIState::Dead || TimeBlow::Instance->isEnd) return monster.agent->SetEnabled(false);
    monster.agent->SetEnabled(!PlayerMove::Instance->isDead);
    if (!monster.isUsingSkill && monster.State != AIState::Rouse) ChooseSkill(monster);
}

}  // namespace

void AIManager::Start() {
    Instance = this;
    Every(1, [this] { Tick(); });
}

void AIManager::Tick() {
    for (const Handle<AIData>& monster : AIList) {
        // One broken monster must not freeze all those after it.
        if (monster) Guard(monster, [&] { TickMonster(*monster); });
    }
}

void AIManager::DisableAgents() {
    for (const Handle<AIData>& monster : AIList) {
        if (monster) monster->agent->SetEnabled(false);
    }
}

void AIManager::AddShareAIAnim(int ShareID, const std::vector<std::string>& animList) {
    if (ShareAnimDic.contains(ShareID)) return;
    // The entry exists from here on, even for an empty list, so a second call with the same id
    // loads nothing.
    ClipSet& clips = ShareAnimDic[ShareID];
    for (const std::string& name : animList) {
        if (clips.contains(name)) {
            Log::Error("The clip set {} lists \"{}\" twice", ShareID, name);
        } else {
            clips[name] = LoadAsset<Clip>(std::to_string(ShareID) + name);
        }
    }
}

Ref<Clip> AIManager::GetShareAIAnim(int ShareID, std::string_view animName) const {
    // The lookup must not add an empty set for an unknown id, as AddShareAIAnim would then take
    // that set for loaded.
    if (const auto set = ShareAnimDic.find(ShareID); set != ShareAnimDic.end()) {
        if (const auto clip = set->second.find(animName); clip != set->second.end()) return clip->second;
    }
    Log::Error("AnimationClip:{}{}不存在于字典中!", ShareID, animName);
    return nullptr;
}
