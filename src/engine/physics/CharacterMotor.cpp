/*
 * Moves a character's capsule through one fixed step. Advance lets the controller set the rotation
 * and the velocity, and Move then frees the capsule from overlaps, slides it along the velocity
 * and looks for ground. The Slider gathers all these shifts, and the object gets their sum once at
 * the end. The velocity and the grounding carry over to the next step, where the last grounding
 * decides how far down to look.
 */
#include "engine/physics/CharacterMotor.h"

#include <algorithm>

#include "engine/physics/Slider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {

ENGINE_COMPONENT(CharacterMotor);

namespace {

// How far below it a character looks for ground.
constexpr float kReachStanding = 0.2f;
constexpr float kReachFalling = 0.02f;
constexpr float kLeastSnap = 1e-3f;
constexpr float kSteepestGround = 50;  // degrees

}  // namespace

void CharacterMotor::OnEnable() {
    World::Get<Driver>().Add(*this);
}

Vec3 CharacterMotor::CharacterUp() const {
    return Object().Up();
}

Vec3 CharacterMotor::CharacterForward() const {
    return Object().Forward();
}

Vec3 CharacterMotor::TransientPosition() const {
    return Object().Position();
}

void CharacterMotor::SetTransientPosition(const Vec3& position) {
    Object().SetPosition(position);
}

CapsuleCollider& CharacterMotor::Capsule() const {
    return Object().Require<CapsuleCollider>();
}

void CharacterMotor::SetCapsuleDimensions(float radius, float height, float centerHeight) {
    Capsule().SetSize(radius, height);
    Capsule().SetCenter(kUp * centerHeight);
}

std::vector<Collider*> CharacterMotor::CharacterOverlap() const {
    std::vector<Collider*> colliders;
    for (const Slider::Contact& contact : MakeSlider().Overlaps())
        colliders.push_back(contact.collider.Get());
    return colliders;
}

Vec3 CharacterMotor::GetDirectionTangentToSurface(const Vec3& direction, const Vec3& normal) const {
    // The inner product points sideways, so the outer one lies in the surface under the same
    // heading. Direction (1, 0, 0) on normal (-0.6, 0.8, 0), with y up, gives (0.8, 0.6, 0), which
    // is uphill.
    return Normalized(glm::cross(normal, glm::cross(direction, CharacterUp())));
}

void CharacterMotor::ForceUnground(float seconds) {
    // At least one step, so that even a request for 0 seconds skips the next search for ground.
    ungroundedFor_ = std::max(seconds, Time::kFixedStep);
}

Slider CharacterMotor::MakeSlider() const {
    // Overlaps can be asked for before there is a controller; then every collider is let through.
    return Slider(Object(), Capsule(), kSteepestGround, [controller = controller_](Collider& collider) {
        return !controller || controller->IsColliderValidForCollisions(collider);
    });
}

void CharacterMotor::Advance() {
    if (!controller_) return;
    const float deltaTime = Time::kFixedStep;
    Quat rotation = Object().Rotation();
    controller_->UpdateRotation(rotation, deltaTime);
    // Written back first, so that UpdateVelocity finds the object already turned.
    Object().SetRotation(rotation);
    controller_->UpdateVelocity(velocity_, deltaTime);
    controller_->BeforeCharacterUpdate(deltaTime);
    Move(deltaTime);
    controller_->PostGroundingUpdate(deltaTime);
    controller_->AfterCharacterUpdate(deltaTime);
}

void CharacterMotor::Move(float deltaTime) {
    Slider slider = MakeSlider();
    for (const auto& [collider, gap] : slider.Escape()) {
        if (collider) controller_->OnDiscreteCollisionDetected(*collider);
    }
    for (const auto& [collider, gap] : slider.Move(velocity_ * deltaTime)) {
        // Removes only the part that runs into the surface: (3, -2, 0) on a floor becomes (3, 0,
        // 0). A velocity that already leads away is kept.
        if (glm::dot(velocity_, gap.normal) < 0) velocity_ = ProjectOnPlane(velocity_, gap.normal);
        if (collider) controller_->OnMovementHit(*collider, gap);
    }
    // Without this pause, the longer reach of a standing character could pull a jump straight back
    // down.
    if (ungroundedFor_ > 0) {
        ungroundedFor_ -= deltaTime;
        grounding_ = {};
    } else {
        FindGround(slider);
    }
    // Added to the position as it is now, so a shift made by a callback during the step is not
    // lost.
    SetTransientPosition(TransientPosition() + slider.Offset());
}

void CharacterMotor::FindGround(Slider& slider) {
    // Reads the grounding of the last step, so it must come before the reset below. The longer
    // reach keeps a walking character on ground that falls away.
    const auto ground = slider.FindGround(grounding_.isStableOnGround ? kReachStanding : kReachFalling);
    grounding_ = {};
    if (!ground) return;
    const Gap& gap = ground->gap;
    HitStabilityReport report{.isStable = slider.IsFlat(gap.normal)};
    controller_->ProcessHitStabilityReport(*ground->collider, gap, report);
    grounding_ = {.foundAnyGround = true, .isStableOnGround = report.isStable, .groundNormal = gap.normal};
    // On unstable ground the velocity keeps its downward part and nothing is snapped, so the
    // character goes on sliding.
    if (report.isStable) {
        velocity_ = ProjectOnPlane(velocity_, gap.normal);
        if (gap.distance > kLeastSnap) slider.Move(-kUp * gap.distance);
    }
    controller_->OnGroundHit(*ground->collider, gap);
}

}  // namespace engine
