#pragma once

#include <limits>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/physics/CharacterMotor.h"

enum class CharacterState { Default };
/// Where the character faces.
enum class OrientationMethod { TowardsCamera, TowardsMovement };
/// Where the character's up points; with `None`, the world's up.
enum class BonusOrientationMethod { None, TowardsGravity, TowardsGroundSlopeAndGravity };

engine::EnumNames NamesOf(OrientationMethod);
engine::EnumNames NamesOf(BonusOrientationMethod);

/// What the player asks for in one frame.
struct PlayerCharacterInputs {
    float MoveAxisForward = 0;
    float MoveAxisRight = 0;
    engine::Quat CameraRotation{0, 0, 0, 0};  // all zero turns nothing, so the axes are the world's
    bool JumpDown = false;
    bool CrouchDown = false;
    bool CrouchUp = false;
};

/// The same in world directions, for a character that steers itself.
struct AICharacterInputs {
    engine::Vec3 MoveVector{0};
    engine::Vec3 LookVector{0};
};

/// Turns inputs into the rotation and velocity that the character motor asks for.
class PlayerCharacterController : public engine::CharacterController {
public:
    using Vec3 = engine::Vec3;

    void SetInputs(const PlayerCharacterInputs& inputs);
    void SetInputs(const AICharacterInputs& inputs);
    /// Added once, at the next step.
    void AddVelocity(const Vec3& velocity) { _internalVelocityAdd += velocity; }

    CharacterState CurrentCharacterState() const { return state_; }
    void TransitionToState(CharacterState newState);
    void OnStateEnter(CharacterState /*state*/, CharacterState /*fromState*/) {}
    void OnStateExit(CharacterState /*state*/, CharacterState /*toState*/) {}
    void OnLanded() {}
    void OnLeaveStableGround() {}

    void UpdateRotation(engine::Quat& rotation, float deltaTime) override;
    void UpdateVelocity(Vec3& velocity, float deltaTime) override;
    void AfterCharacterUpdate(float deltaTime) override;
    bool IsColliderValidForCollisions(engine::Collider&) override { return IgnoredColliders.empty(); }

    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::CharacterMotor> Motor;

    // Speeds are in units a second. A sharpness is the rate at which a value closes in on its goal.
    float MaxStableMoveSpeed = 10;
    float StableMovementSharpness = 15;
    float OrientationSharpness = 10;
    ::OrientationMethod OrientationMethod = ::OrientationMethod::TowardsCamera;

    float MaxAirMoveSpeed = 15;
    float AirAccelerationSpeed = 15;
    float Drag = 0.1f;

    bool AllowJumpingWhenSliding = false;
    float JumpUpSpeed = 10;
    float JumpScalableForwardSpeed = 10;
    float JumpPreGroundingGraceTime = 0;   // seconds for which a request waits for the ground
    float JumpPostGroundingGraceTime = 0;  // seconds for which a jump is allowed after leaving it

    /// With any entry at all, the character collides with nothing.
    std::vector<engine::Handle<engine::Collider>> IgnoredColliders;
    ::BonusOrientationMethod BonusOrientationMethod = ::BonusOrientationMethod::None;
    float BonusOrientationSharpness = 10;
    Vec3 Gravity{0, -30, 0};
    engine::Handle<engine::SceneObject> MeshRoot;  // squashed while crouching
    engine::Handle<engine::SceneObject> CameraFollowPoint;
    float CrouchedCapsuleHeight = 1;

private:
    void Awake() override;

    void Tilt(engine::Quat& rotation, float deltaTime);
    void Walk(Vec3& velocity, float deltaTime) const;
    Vec3 AirSteering(const Vec3& velocity, float deltaTime) const;
    bool HasFooting() const;
    void TryJump(Vec3& velocity, float deltaTime);
    void SetHeight(float height);
    void TryStandUp();

    CharacterState state_ = CharacterState::Default;
    Vec3 _moveInputVector{0}, _lookInputVector{0};
    Vec3 _internalVelocityAdd{0};
    bool _jumpRequested = false, _jumpConsumed = false, _jumpedThisFrame = false;
    float _timeSinceJumpRequested = std::numeric_limits<float>::infinity();
    float _timeSinceLastAbleToJump = 0;
    bool _shouldBeCrouching = false, _isCrouching = false;
};
