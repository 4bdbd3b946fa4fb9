/*
 * Handles the avatar's loss of life, its death, the energy burst and petrification. A burst and a
 * petrification can overlap and both change the move speed, so they go through OwnMoveSpeed, which
 * picks the live speed or the saved one by isShiHua. Timers end the haste, the invincibility and
 * the stone.
 */
#include <algorithm>
#include <cmath>

#include "app/framework/EventMgr.h"
#include "app/framework/TableIds.h"
#include "data/audio/AudioManager.h"
#include "dungeon/monsters/AIManager.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/run/TimeBlow.h"
#include "dungeon/state/Dunegno.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "ui/panels/BattleMainPanel.h"

using namespace engine;

namespace {

constexpr float kPetrifiedTime = 2;  // seconds

}  // namespace

void PlayerMove::TakeDamage(int damage) {
    playerProperty->HP -= damage;
    EventMgr::SendEvent(EventEnum::RoleHpChange);
    ShowDmageText(damage, DamageType::Damage);
}

void PlayerMove::CheckDeath() {
    // isDead lets the loss through only once, however often this is called with life below 1.
    if (playerProperty->HP >= 1 || isDead || !Dunegno::OfScene) return;
    isDead = true;
    if (isStart) anim->Play(idle);
    Dunegno::OfScene->Lose();
    AIManager::Instance->DisableAgents();
}

void PlayerMove::ShowBoomEffect() {
    ShowBurstBanner();
    BoomEffect();
    AudioManager::Instance().PlaySound(AudioDefine::SOUND_BURST);
}

void PlayerMove::BoomEffect() {
    PlayerProperty& stats = *playerProperty;
    // 0 means that no burst has come yet. A later burst goes back to the baseline first, so haste
    // does not stack: a speed of 3 with a factor of 2 gives 6 again, not 12.
    if (startMingingSpped != 0) {
        RestoreBaseline();
    } else {
        startMingingSpped = stats.MingingSpped;
        startMoveSpped = OwnMoveSpeed();
    }

    // Rounded up: a share of 0.25 of 10 heals 3. The number shows this whole amount even where
    // MaxHP cuts the gain short.
    const int heal = static_cast<int>(std::ceil(AddHPValue * static_cast<float>(stats.MaxHP)));
    ShowDmageText(heal, DamageType::HP);
    // From 0 at the least, or a revive after a heavy blow would leave the avatar without life.
    stats.HP = std::min(std::max(stats.HP, 0) + heal, stats.MaxHP);

    stats.MingingSpped *= AddMingSppedValue;
    OwnMoveSpeed() += AddMoveValue;
    isBursting_ = true;
    After(ChangeValueTime, [this] {
        RestoreBaseline();
        isBursting_ = false;
    });

    isWuDi = true;
    BoomEffectGo->SetActive(true);
    After(WuDiTimeValue, [this] {
        isWuDi = false;
        BoomEffectGo->SetActive(false);
    });

    EventMgr::SendEvent(EventEnum::RoleHpChange);
    if (const auto hud = TimeBlow::Instance->BattleMainPanel) hud->OfferUpgrades();
}

void PlayerMove::RestoreBaseline() {
    playerProperty->MingingSpped = startMingingSpped;
    OwnMoveSpeed() = startMoveSpped;
}

void PlayerMove::Petrify(Collider& projectile) {
    projectile.SetEnabled(false);  // or it would go on petrifying at every step until the frame ends
    projectile.Object().Destroy();
    Log::Info("石化");
    // Read before isShiHua is set, while OwnMoveSpeed still means the live speed. On a second hit
    // during petrification it is the saved speed itself, so the 0 set below is never saved as the
    // speed to return to.
    skillMoveSpped = OwnMoveSpeed();
    isShiHua = true;
    playerProperty->MoveSpeed = 0;
    SetStoneLook(1);
    After(kPetrifiedTime, [this] { EndPetrification(); });
}

void PlayerMove::EndPetrification() {
    // An earlier hit's timer may have freed the avatar, and the saved speed is out of date since.
    if (!isShiHua) return;
    SetStoneLook(0);
    isShiHua = false;
    playerProperty->MoveSpeed = skillMoveSpped;
}

void PlayerMove::SetStoneLook(float amount) {
    for (MeshRenderer* part : Object().GetAllInChildren<MeshRenderer>(/*inactiveToo=*/true)) {
        part->material.SetFloat(Material::kStone, amount);
    }
}
