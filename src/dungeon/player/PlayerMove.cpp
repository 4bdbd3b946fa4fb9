/*
 * Runs the avatar's mining, pick-ups, body animation and fall. Start takes the shared stats and
 * registers the trigger callbacks, which fill oreTargetList while ores are in reach. A repeating
 * MiningTick starts the swing, and the ores are mined only when its clip ends, in EndSwing.
 * FixedUpdate chooses the idle or run clip and draws in props, and it waits for the HUD's joystick
 * before it does so. The flags isStart, isFall, isPickup and isShiHua settle which clip may play.
 */
#include "dungeon/player/PlayerMove.h"

#include <algorithm>

#include "app/framework/EventMgr.h"
#include "app/framework/TableIds.h"
#include "assets/ResLoaderManager.h"
#include "data/audio/AudioManager.h"
#include "data/config/FixedIds.h"
#include "dungeon/map/OreManager.h"
#include "dungeon/player/AttackDataManager.h"
#include "dungeon/props/PropBase.h"
#include "dungeon/state/Dunegno.h"
#include "dungeon/state/PropManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PanelManager.h"
#include "ui/panels/BattleMainPanel.h"

using namespace engine;

ENGINE_COMPONENT(PlayerMove);

namespace {

constexpr float kSwingFade = 0.25f;  // seconds
constexpr int kSwingLayer = 1;
constexpr float kFallForce = 2000;  // for each unit of move speed

}  // namespace

void PlayerMove::Describe(Fields& fields) {
    fields("pickUpRange", pickUpRange);
    fields("checkTime", checkTime);
    fields("AddMingSppedValue", AddMingSppedValue);
    fields("AddMoveValue", AddMoveValue);
    fields("AddHPValue", AddHPValue);
    fields("WuDiTimeValue", WuDiTimeValue);
    fields("ChangeValueTime", ChangeValueTime);
    fields.Require("anim", anim);
    fields.Require("trigger", trigger);
    fields.Require("collider", collider);
    fields("MoveController", MoveController);
    fields("PlayerInput", PlayerInput);
    fields("rangeCircle", rangeCircle_);
}

void PlayerMove::Start() {
    InitEvent();
    _tempTime = checkTime;
    // This is the shared object and not a copy, so changes made elsewhere in the run show up here.
    // A later ResetPlayerProperty does not reach it.
    playerProperty = AttackDataManager::Instance().playerProperty;
    LoadClips();
    rig = Object().Require<RigidBody>();
    FindCaptions();
    BoomEffectGo = Object().Child("BoomEffect");
    WarringEffect = Object().Child("WaringEffect");
    // The HUD may be absent, and DamageEffect is then not set here.
    if (auto* hud = PanelManager::Get<BattleMainPanel>()) DamageEffect = hud->Object().Child("Injurd");
    // Detached, so that it no longer moves with the avatar.
    WarringEffect->SetParent(nullptr);
    SetPickUpRange(pickUpRange);
    WatchReach();
    // The period is fixed here: a later rise of the mining speed only quickens the swing.
    Every(kSwingWork / playerProperty->MingingSpped, [this] { MiningTick(); });
    UseInitProp();
}

void PlayerMove::InitEvent() {
    EventMgr::AddEvent(EventEnum::DungenPropUse, {this, &PlayerMove::UseProp});
}

void PlayerMove::OnDestroy() {
    // Must name the same object and method as InitEvent, so that the event no longer leads to a
    // destroyed avatar.
    EventMgr::RemoveEvent(EventEnum::DungenPropUse, {this, &PlayerMove::UseProp});
    // A test launch hands the stats on to its next attempt, but not what a burst or a ray did to them.
    if (isBursting_) RestoreBaseline();
    if (isShiHua) playerProperty->MoveSpeed = skillMoveSpped;
}

void PlayerMove::LoadClips() {
    idle = LoadAsset<Clip>("PlayerIdle");
    walk = LoadAsset<Clip>("PlayerWalk");
    pickup = LoadAsset<Clip>("PlayerPickup");
    run = LoadAsset<Clip>("PlayerRun");
    attack = LoadAsset<Clip>("PlayerAttack");
    fall = LoadAsset<Clip>("PlayerFall");
}

void PlayerMove::WatchReach() {
    trigger->WhileInside(this, "Ore", [this](Collider& ore) {
        oreTarget = ore.Object();
        // The callback repeats while the ore is inside. Without this test one ore would be listed
        // many times and mined as often by a single swing.
        if (std::ranges::find(oreTargetList, oreTarget) == oreTargetList.end()) {
            oreTargetList.push_back(oreTarget);
        }
    });
    trigger->WhileInside(this, "Item", [this](Collider&) { PlayPickup(); });
    trigger->WhileInside(this, "Petrifaction", [this](Collider& ray) { Petrify(ray); });
    // The ores that are still inside come back at the next step.
    trigger->WhenLeft(this, "Ore", [this](Collider&) {
        oreTarget = nullptr;
        oreTargetList.clear();
    });
}

void PlayerMove::FixedUpdate() {
    // A swing's end or petrification cuts the clip short, and then it reports no end.
    if (isPickup && !anim->IsPlaying(pickup)) isPickup = false;
    TryGetJoystick();
    if (!joystick || isDead) return;
    PlayLocomotion();
    // At a move speed of 5 the downward force is 10000.
    if (isFall && !isStart) rig->AddForce(-kUp * playerProperty->MoveSpeed * kFallForce);
    CheckCanPickUpInRange();
}

void PlayerMove::TryGetJoystick() {
    // Tried at each physics step until the HUD exists, and not looked up again while the handle is
    // valid.
    if (joystick) return;
    if (const auto* hud = PanelManager::Get<BattleMainPanel>()) joystick = hud->VariableJoystick;
}

void PlayerMove::PlayLocomotion() {
    if (!isStart) return;
    // Petrification comes first, so it replaces even a pick-up clip. Otherwise a running pick-up
    // is left alone until it ends.
    if (isShiHua) {
        anim->Play(idle);
    } else if (!isPickup) {
        anim->Play(joystick->Direction() == Vec2(0) ? idle : run);
    }
}

void PlayerMove::PlayPickup() {
    // Before the landing it would replace the fall, whose end starts the run.
    if (isPickup || !isStart) return;
    isPickup = true;
    anim->Play(pickup, this, [this] { isPickup = false; });
}

void PlayerMove::CheckCanPickUpInRange() {
    _tempTime -= Time::Delta();
    if (_tempTime > 0) return;
    // Starts again from the full checkTime and drops any overshoot, so checks are never closer
    // together than that.
    _tempTime = checkTime;
    for (const Handle<PropBase>& prop : PropManager::Instance().PropList) {
        if (prop && prop->IsCanPickUp() && CheckInRange(prop->Position())) prop->PropMove(Object());
    }
}

bool PlayerMove::CheckInRange(const Vec3& targetPos) const {
    return glm::distance(Object().Position(), targetPos) <= pickUpRange;
}

void PlayerMove::SetPickUpRange(float range) {
    pickUpRange = range;
    // The scale equals the range, so a range of 3 gives a scale of 3.
    if (rangeCircle_) rangeCircle_->SetLocalScale(Vec3(range));
}

void PlayerMove::MiningTick() {
    if (!Dunegno::OfScene) return;
    if (oreTarget && !isFall) {
        // Seconds for one swing, despite the name: a higher mining speed makes it smaller. The
        // clip plays at 1 / mingingSpeed, so a clip one second long lasts mingingSpeed seconds.
        mingingSpeed = kSwingWork / playerProperty->MingingSpped;
        anim->Play(attack, this, [this] { EndSwing(); },
                   {.layer = kSwingLayer, .speed = 1 / mingingSpeed, .fade = kSwingFade});
    }
    if (playerProperty->Energy >= playerProperty->EnergyMax) {
        // Set to zero before the event, so that listeners read the new value. Energy above the
        // maximum is lost, not carried over.
        playerProperty->Energy = 0;
        EventMgr::SendEvent(EventEnum::RoleEnergyChange);
        ShowBoomEffect();
    }
}

void PlayerMove::EndSwing() {
    // Ends the clips on the other layers too, so a pick-up can be cut short here.
    anim->StopAll();
    AudioManager::Instance().PlaySound(AudioDefine::SOUND_SWING);
    // Ores destroyed since they were listed leave empty handles, which the loop below would
    // dereference.
    std::erase_if(oreTargetList, [](const ObjectHandle& ore) { return !ore; });
    for (const ObjectHandle& ore : oreTargetList) {
        // The strength is not divided: with a strength of 3 and two ores in reach, both are mined
        // with 3.
        OreManager::Instance->Mine(*ore, playerProperty->MingingStrength);
    }
}
