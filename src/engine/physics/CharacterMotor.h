#pragma once

#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/scene/Roster.h"

namespace engine {

class Slider;

/// What a character stands on.
struct GroundingStatus {
    bool foundAnyGround = false;
    bool isStableOnGround = false;
    Vec3 groundNormal = kUp;
};

/// Moves the CapsuleCollider on its object as a controller asks, sliding along what the capsule meets.
/// It climbs slopes but no steps.
class CharacterMotor : public Component {
public:
    void SetController(CharacterController& controller) { controller_ = controller; }

    Vec3 CharacterUp() const;
    Vec3 CharacterForward() const;
    const GroundingStatus& Grounding() const { return grounding_; }
    const Vec3& Velocity() const { return velocity_; }

    /// Where the character is at this point of the step.
    Vec3 TransientPosition() const;
    void SetTransientPosition(const Vec3& position);

    CapsuleCollider& Capsule() const;
    void SetCapsuleDimensions(float radius, float height, float centerHeight);
    /// What would block the capsule and reaches into it now.
    std::vector<Collider*> CharacterOverlap() const;

    /// The unit vector along a surface that keeps the heading of `direction`.
    Vec3 GetDirectionTangentToSurface(const Vec3& direction, const Vec3& normal) const;
    /// Lets go of the ground, as for a jump.
    void ForceUnground(float seconds = 0.1f);

private:
    using Driver = Roster<CharacterMotor, Phase::Motors>;
    friend Driver;

    void OnEnable() override;
    bool IsBusy() const { return IsLive(); }
    void Advance();
    Slider MakeSlider() const;
    void Move(float deltaTime);
    void FindGround(Slider& slider);

    Handle<CharacterController> controller_;
    GroundingStatus grounding_;
    Vec3 velocity_{0};
    float ungroundedFor_ = 0;  // seconds
};

}  // namespace engine
