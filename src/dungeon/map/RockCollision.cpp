/*
 * Turns the collisions of a particle system into damage and impact effects. Start subscribes to
 * the system, and each report names one struck object with its contact points. Strike picks the
 * damage by the object's tag from the current level's row, and ShowImpact then places the effects
 * at the contacts.
 */
#include "dungeon/map/RockCollision.h"

#include "data/config/ConfigManager.h"
#include "dungeon/map/OreManager.h"
#include "dungeon/monsters/AIData.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/state/Dunegno.h"
#include "engine/scene/ComponentType.h"

using namespace engine;

ENGINE_COMPONENT(RockCollision);

namespace {

constexpr float kAfterglow = 0.5f;   // seconds by which the main effect outlasts its impacts
constexpr float kNoOffset = 1e-10f;  // a squared length

void Strike(SceneObject& other, const cfg::Level& level) {
    if (other.HasTag("Ore")) {
        OreManager::Instance->Crush(other, level.LevelRule1Con2);
    } else if (other.HasTag("Monster")) {
        // The collider may sit below the monster's root, so AIData is sought upwards. Hurt itself
        // ignores a monster that is dead or has not started.
        if (AIData* monster = other.GetInParents<AIData>()) monster->Hurt(level.LevelRule1Con1);
    } else if (other.HasTag("Player")) {
        // Invincibility is no help against rocks.
        PlayerMove::Instance->TakeDamage(level.LevelRule1Con1);
        PlayerMove::Instance->CheckDeath();
    }
}

}  // namespace

void RockCollision::Describe(Fields& fields) {
    fields("EffectsOnCollision", EffectsOnCollision);
    fields("DestroyTimeDelay", DestroyTimeDelay);
    fields("UseWorldSpacePosition", UseWorldSpacePosition);
    fields("Offset", Offset);
    fields("rotationOffset", rotationOffset);
    fields("useOnlyRotationOffset", useOnlyRotationOffset);
    fields("UseFirePointRotation", UseFirePointRotation);
    fields("DestoyMainEffect", DestoyMainEffect);
}

void RockCollision::Start() {
    part = Object().Require<ParticleSystem>();
    part->collided.Add(
        this, [this](SceneObject& other, const Contacts& contacts) { OnParticleCollision(other, contacts); });
}

void RockCollision::OnParticleCollision(SceneObject& other, const Contacts& collisionEvents) {
    // OreManager::Awake sets the level, and without it there is no row to take the damage from.
    if (!Dunegno::OfScene) return;
    Strike(other, ConfigManager::Tab().LevelConfig[Dunegno::OfScene->DungenoId]);
    for (const ParticleContact& contact : collisionEvents) {
        // Three contacts and two effects make six impacts, though the damage was dealt once.
        for (const Ref<Template>& effect : EffectsOnCollision) ShowImpact(effect, contact);
    }
    // Impacts may be children of this object and would vanish with it. With the default delay of 5
    // seconds it stays for 5.5.
    if (DestoyMainEffect) Object().DestroyAfter(DestroyTimeDelay + kAfterglow);
}

void RockCollision::ShowImpact(const Ref<Template>& effect, const ParticleContact& contact) {
    SceneObject& impact = Instantiate(effect, contact.point + contact.normal * Offset);
    if (!UseWorldSpacePosition) impact.SetParent(&Object());
    // Facing this object takes precedence over the offset. A rotation offset of about zero does
    // not count as a rotation of its own, so even with useOnlyRotationOffset the impact then
    // follows the normal.
    if (UseFirePointRotation) {
        impact.LookAt(Object().Position());
    } else if (useOnlyRotationOffset && LengthSquared(rotationOffset) >= kNoOffset) {
        impact.SetRotation(FromEuler(rotationOffset));
    } else {
        impact.LookAt(contact.point + contact.normal);
        // Multiplying on the right applies the offset in the impact's own axes, after it has been
        // turned along the normal.
        impact.SetRotation(impact.Rotation() * FromEuler(rotationOffset));
    }
    impact.DestroyAfter(DestroyTimeDelay);
}
