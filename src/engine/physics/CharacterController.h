#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// What a motor makes of a surface that it touches.
struct HitStabilityReport {
    /// Flat enough to stand on.
    bool isStable = false;
};

/// Tells a CharacterMotor how to move. Each fixed step the motor calls the first five in this order,
/// and moves between the third and the fourth.
class CharacterController : public Component {
public:
    virtual void UpdateRotation(Quat& rotation, float deltaTime) = 0;
    virtual void UpdateVelocity(Vec3& velocity, float deltaTime) = 0;
    virtual void BeforeCharacterUpdate(float /*deltaTime*/) {}
    virtual void PostGroundingUpdate(float /*deltaTime*/) {}
    virtual void AfterCharacterUpdate(float /*deltaTime*/) {}

    virtual bool IsColliderValidForCollisions(Collider&) { return true; }
    virtual void OnGroundHit(Collider&, const Gap&) {}
    virtual void OnMovementHit(Collider&, const Gap&) {}
    /// May overrule whether the character can stand on the ground that it has found.
    virtual void ProcessHitStabilityReport(Collider&, const Gap&, HitStabilityReport&) {}
    /// The character was inside that collider when the step began.
    virtual void OnDiscreteCollisionDetected(Collider&) {}
};

}  // namespace engine
