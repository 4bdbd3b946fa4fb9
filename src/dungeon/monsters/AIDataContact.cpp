/*
 * Handles what enters a monster's trigger, sorted by tag: the avatar is hurt, an ore is dug and a
 * bullet is taken. Init registers OnContact, and Rearm makes lasting contacts report again.
 * Repeats are held back by a cooldown for the avatar, by the list of dug cells for ores and by
 * ignoring the collider for bullets.
 */
#include <algorithm>
#include <cstdlib>

#include "app/framework/TableIds.h"
#include "data/audio/AudioManager.h"
#include "dungeon/monsters/AIData.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/run/TimeBlow.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

constexpr float kContactCooldown = 1;  // seconds
constexpr float kOverlayTime = 1;      // seconds

void FlashOverlay(Handle<SceneObject> overlay) {
    // An overlay that is already shown keeps its first timer, so hits in quick succession do not
    // stack timers.
    if (!overlay || overlay->IsActiveSelf()) return;
    overlay->SetActive(true);
    // The overlay owns the timer, as the monster may be gone before it fires.
    Timer::After(overlay, kOverlayTime, [overlay] { overlay->SetActive(false); });
}

}  // namespace

void AIData::OnContact(Collider& other) {
    SceneObject& touched = other.Object();
    if (touched.HasTag("Player")) {
        if (!isCollider && !PlayerMove::Instance->isWuDi) HurtAvatar();
    } else if (State == AIState::Dead) {
        return;  // a corpse still hurts, but neither digs nor stops bullets
    } else if (touched.HasTag("Ore")) {
        if (isMiningMonster || isMiningBoss) DigOre(touched);
    } else if (touched.HasTag("Bullet")) {
        TakeBullet(other);
    }
}

void AIData::HurtAvatar() {
    PlayerMove& avatar = *PlayerMove::Instance;
    // An avatar without life takes no further blow, and the cooldown does not start.
    if (avatar.playerProperty->HP < 1) {
        avatar.playerProperty->HP = 0;
        return;
    }
    isCollider = true;
    avatar.TakeDamage(property->MonsterAttack + AddAttackValue);
    FlashOverlay(avatar.DamageEffect);
    avatar.CheckDeath();
    AudioManager::Instance().PlaySound(AudioDefine::SOUND_HURT);
    After(kContactCooldown, [this] { isCollider = false; });
}

void AIData::DigOre(SceneObject& touched) {
    OreManager& ores = *OreManager::Instance;
    ore = {touched, ores.PropertyOf(touched)};
    if (!ore.oreProperty) return;
    // The cell stays the same when a cracked model replaces the first one, so it serves as the
    // key. An ore without a parent stands for itself.
    const Handle<SceneObject> cell(touched.Parent() ? *touched.Parent() : touched);
    if (std::ranges::find(dugCells_, cell) != dugCells_.end()) return;
    dugCells_.push_back(cell);
    // The goal moves to the cracked model if there is one. It is empty after a break, and a mining
    // monster then picks its next ore at once.
    ore.oreGo = ores.Dig(touched, property->MonsterDig);
    if (!ore.oreGo && isMiningMonster) Act();
}

void AIData::TakeBullet(Collider& bullet) {
    const WeaponProperty& weapon = TimeBlow::Instance->weaponProperty;
    // The bullet flies on if it can pierce, and must not count twice on this monster when Rearm
    // reopens the trigger.
    trigger->Ignore(bullet);
    property->MonsterLife -= weapon.WeaponAttack;
    ShowTextAni(weapon.WeaponAttack);

    SceneObject& shot = bullet.Object();
    // The bullet's name counts its hits, and a name that is no number counts as 0. With a
    // WeaponCross of 2, the first hit renames it "1" and the second destroys it.
    const int hits = std::atoi(shot.Name().c_str()) + 1;
    shot.SetName(std::to_string(hits));
    if (hits >= weapon.WeaponCross) {
        bullet.SetEnabled(false);  // or it would go on hitting until the frame ends
        shot.Destroy();
    }
    // Comes last, so the number of a killing shot is shown before the death runs.
    CheckAILife();
}
