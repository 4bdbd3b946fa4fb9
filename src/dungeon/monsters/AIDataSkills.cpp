/*
 * Runs the bosses' skills as chains of clip ends, tweens and timers. ChangeSkill starts the chosen
 * one, BeginSkill marks it as running and halts the agent, and a later step clears isUsingSkill.
 * Extra attack, a widened trigger and shown effects are set in one step and must be undone in a
 * later one. Throwing also involves a second monster, which finishes its flight by itself.
 */
#include "assets/ResLoaderManager.h"
#include "data/config/FixedIds.h"
#include "dungeon/monsters/AIData.h"
#include "dungeon/monsters/AIManager.h"
#include "dungeon/monsters/Spawning.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Times are seconds.

constexpr int kFuryFactor = 2;  // times MonsterAttack, on top of it
constexpr float kDashTime = 0.3f;
constexpr float kDashTriggerScale = 3;
constexpr float kSmashTime = 2;
constexpr float kSmashTriggerScale = 7;

constexpr int kProjectileCount = 3;  // a second apart
constexpr float kLobHeight = 2;
constexpr float kFlightTime = 1;

constexpr int kMinionCount = 2;
constexpr int kSummonReach = 13;
constexpr float kSummonTime = 2;

constexpr float kGrabReach = 5;
constexpr float kLiftHeight = 3;
constexpr float kTossHeight = 0.8f;

void SummonMinion(const Vec3& centre) {
    // The upper end of Range is excluded, so the + 1 lets each offset run from -13 to 13.
    const int x = Random().Range(-kSummonReach, kSummonReach + 1);
    const int z = Random().Range(-kSummonReach, kSummonReach + 1);
    SceneObject& minion = SpawnMonster(MonsterIds::kMinion, centre + Vec3(x, 0, z));
    minion.SetName("Monster");
    SceneObject& flash = Instantiate(LoadAsset<Template>("SpawnEffect"), &minion);
    // The flash sits at the minion's origin at scale 1 but keeps the rotation of its template.
    flash.SetLocalPose(Vec3(0), flash.LocalRotation(), Vec3(1));
}

}  // namespace

void AIData::ChangeSkill() {
    switch (skill) {
        case Skill::冲锋: return WindUpCharge();
        case Skill::砸地板: return JumpToSmash();
        case Skill::天地同寿: return;
        case Skill::石化光线: return CastRay();
        case Skill::召唤狗腿: return Summon();
        case Skill::投掷: return LiftMonster();
    }
}

void AIData::WindUpCharge() {
    BeginSkill();
    // The extra attack begins with the wind-up and lasts until the dash has landed.
    SetFurious(true);
    ShowEffect("RedLineEffect", true);
    FaceAvatar();
    anim->Play(LoadAsset<Clip>("2010Charge1"), this, [this] { Dash(); });
}

void AIData::Dash() {
    // The skill counts as over when the dash starts, while the extra attack and the wide trigger
    // last for its 0.3 seconds.
    isUsingSkill = false;
    ResumeWalking();
    ShowEffect("Smoke", true);
    ScaleTrigger(kDashTriggerScale);
    // Taken once, so an avatar that moves on can escape the dash.
    const Vec3 target = AvatarPosition();
    FaceAvatar();
    anim->Play(LoadAsset<Clip>("2010Charge2"));
    Tween::Move(this, agent->Object(), target, kDashTime).OnComplete([this] {
        ShowEffect("Smoke", false);
        SetFurious(false);
        ScaleTrigger(1);
    });
    // Otherwise the agent would still be bound for the spot where BeginSkill halted it and would
    // walk back.
    agent->SetDestination(target);
    ShowEffect("RedLineEffect", false);
    anim->Play(SharedClip("Walk"));
}

void AIData::JumpToSmash() {
    BeginSkill();
    FaceAvatar();
    ShowEffect("RedRing", true);
    anim->Play(LoadAsset<Clip>("2010JumpAttack"), this, [this] { Smash(); });
}

void AIData::Smash() {
    ResumeWalking();
    ShowEffect("RedRing", false);
    // The boss stays where it landed until Act gives it a new goal.
    agent->SetDestination(Position());
    anim->Play(SharedClip("Walk"));
    ShowEffect("Smoke", true);
    // For two seconds whatever the widened trigger reaches meets the raised attack, and only then
    // does the skill end.
    SetFurious(true);
    ScaleTrigger(kSmashTriggerScale);
    Log::Info("999");
    After(kSmashTime, [this] {
        SetFurious(false);
        isUsingSkill = false;
        ShowEffect("Smoke", false);
        ScaleTrigger(1);
    });
}

void AIData::CastRay() {
    BeginSkill();
    anim->Play(SharedClip("Attack"));
    // Lobs at seconds 1 and 2. The third, at second 3, is launched apart because its handle is
    // watched.
    for (int second = 1; second < kProjectileCount; ++second) {
        After(static_cast<float>(second), [this] { LobProjectile(); });
    }
    // The handle empties when the last projectile is gone, whether it landed or was caught. The
    // watch is kept in a member so that it can cancel itself.
    After(kProjectileCount, [this] {
        // The avatar may catch all of them, and then no flight completes to end the skill.
        rayWatch_ = EachFrame([this, last = Handle<SceneObject>(LobProjectile())] {
            if (last) return;
            isUsingSkill = false;
            rayWatch_.Cancel();
        });
    });
}

SceneObject& AIData::LobProjectile() {
    // It flies for a second to where the avatar stood at launch, so moving away avoids it.
    const Handle<SceneObject> projectile = Instantiate(LoadAsset<Template>("PetrifactionSkill"), Position());
    // The projectile owns its flight, so that it is removed even when the boss is gone.
    Tween::Jump(projectile, *projectile, AvatarPosition(), kLobHeight, 1, kFlightTime)
        .OnComplete([projectile, boss = Handle<AIData>(this)] {
            projectile->Destroy();
            if (boss) boss->isUsingSkill = false;
        });
    return *projectile;
}

void AIData::Summon() {
    BeginSkill();
    anim->Play(SharedClip("GetMonster"));
    // The minions appear around the place where the boss stands after the delay.
    After(kSummonTime, [this] {
        for (int i = 0; i < kMinionCount; ++i) SummonMinion(Position());
        ResumeWalking();
        isUsingSkill = false;
    });
}

void AIData::LiftMonster() {
    const std::vector<AIData*> candidates = FindThrowable();
    // Both early returns come before BeginSkill, so a boss with nothing to throw or no clip is not
    // left halted with the skill marked as running.
    if (candidates.empty()) return;
    const Ref<Clip> clip = SharedClip("ThrowAttack");
    if (!clip) return;
    BeginSkill();

    // A handle, because the victim may be gone before the clip ends.
    const Handle<AIData> victim = candidates[Random().Range(0, static_cast<int>(candidates.size()))];
    const Vec3 overhead = Position() + kUp * kLiftHeight;
    // Neither its agent nor gravity may move the victim from here until FlyAtAvatar has finished.
    victim->SetCarried(true);
    victim->Object().SetPosition(overhead);
    // The tick switches its agent on again, which would pull it to the floor if it hung still.
    Tween::Jump(victim, victim->Object(), overhead, kTossHeight, 1, clip->length);
    // The hold above lasts as long as this clip, so the throw follows straight on from it.
    anim->Play(clip, this, [this, victim] {
        isUsingSkill = false;
        if (victim) victim->FlyAtAvatar();
    });
}

std::vector<AIData*> AIData::FindThrowable() const {
    std::vector<AIData*> found;
    for (const Handle<AIData>& other : AIManager::Instance->AIList) {
        // HasLife also rules out monsters that have not started, as they have no stats yet. Other
        // bosses may be picked.
        if (!other || other.Get() == this || !other->HasLife()) continue;
        if (glm::distance(other->Position(), Position()) <= kGrabReach) found.push_back(other.Get());
    }
    return found;
}

void AIData::FlyAtAvatar() {
    // Runs on the thrown monster, not on the boss, so the flight goes on if the boss dies. It
    // lands one step beside the avatar's position at the throw.
    Tween::Jump(this, Object(), AvatarPosition() + kForward, 0, 1, kFlightTime).OnComplete([this] {
        SetCarried(false);
    });
}

void AIData::SetCarried(bool carried) {
    // A victim that died in the air must not get its agent back on landing.
    agent->SetEnabled(!carried && State != AIState::Dead);
    if (auto* body = Object().GetInChildren<RigidBody>()) body->useGravity = !carried;
}

void AIData::BeginSkill() {
    isUsingSkill = true;
    // The next tick switches the agent on again, and it must have nowhere to go then.
    agent->SetDestination(Position());
    agent->SetEnabled(false);
}

void AIData::ResumeWalking() {
    // A timer or clip may end while the boss is already a corpse, which must stay where it is.
    agent->SetEnabled(State != AIState::Dead);
}

void AIData::FaceAvatar() {
    const Vec3 avatar = AvatarPosition();
    // Looking at its own height turns the monster without tilting it.
    Object().LookAt({avatar.x, Object().Position().y, avatar.z});
}

void AIData::SetFurious(bool furious) {
    // Sets the bonus rather than adding to it, so repeated calls do not pile up. An attack of 10
    // gets 20 more, which makes 30 on contact.
    AddAttackValue = furious ? kFuryFactor * property->MonsterAttack : 0;
}

void AIData::ScaleTrigger(float scale) {
    // The scale is absolute, so 1 restores the trigger only if its object has that scale in the
    // template.
    trigger->Object().SetLocalScale(Vec3(scale));
}

void AIData::ShowEffect(std::string_view child, bool shown) {
    // The effects hang below the agent's object, the same one that Position reads.
    agent->Object().Child(child).SetActive(shown);
}
