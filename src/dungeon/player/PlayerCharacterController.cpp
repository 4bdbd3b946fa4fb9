/*
 * Keeps the latest inputs and turns them into motion when the motor calls back. SetInputs only
 * stores directions and requests, apart from crouching, which shrinks the capsule at once.
 * UpdateRotation then faces and tilts the character, UpdateVelocity walks, steers in the air and
 * jumps, and AfterCharacterUpdate settles the jump timers and standing up. AfterCharacterUpdate
 * has to follow UpdateVelocity, because it reads whether that step jumped.
 */
#include "dungeon/player/PlayerCharacterController.h"

#include "dungeon/player/Smoothing.h"
#include "engine/scene/ComponentType.h"

using namespace engine;

ENGINE_COMPONENT(PlayerCharacterController);

namespace {

constexpr float kCapsuleRadius = 0.5f;
constexpr float kStandingHeight = 2;
// Half the height, to match the default crouched capsule of 1 against the standing 2.
const Vec3 kCrouchedScale{1, 0.5f, 1};

}  // namespace

EnumNames NamesOf(OrientationMethod) {
    return {"TowardsCamera", "TowardsMovement"};
}

EnumNames NamesOf(BonusOrientationMethod) {
    return {"None", "TowardsGravity", "TowardsGroundSlopeAndGravity"};
}

void PlayerCharacterController::Describe(Fields& fields) {
    fields.Require("Motor", Motor);
    fields("MaxStableMoveSpeed", MaxStableMoveSpeed);
    fields("StableMovementSharpness", StableMovementSharpness);
    fields("OrientationSharpness", OrientationSharpness);
    fields("OrientationMethod", OrientationMethod);
    fields("MaxAirMoveSpeed", MaxAirMoveSpeed);
    fields("AirAccelerationSpeed", AirAccelerationSpeed);
    fields("Drag", Drag);
    fields("AllowJumpingWhenSliding", AllowJumpingWhenSliding);
    fields("JumpUpSpeed", JumpUpSpeed);
    fields("JumpScalableForwardSpeed", JumpScalableForwardSpeed);
    fields("JumpPreGroundingGraceTime", JumpPreGroundingGraceTime);
    fields("JumpPostGroundingGraceTime", JumpPostGroundingGraceTime);
    fields("IgnoredColliders", IgnoredColliders);
    fields("BonusOrientationMethod", BonusOrientationMethod);
    fields("BonusOrientationSharpness", BonusOrientationSharpness);
    fields("Gravity", Gravity);
    fields("MeshRoot", MeshRoot);
    fields("CameraFollowPoint", CameraFollowPoint);
    fields("CrouchedCapsuleHeight", CrouchedCapsuleHeight);
}

void PlayerCharacterController::Awake() {
    TransitionToState(CharacterState::Default);
    Motor->SetController(*this);
}

void PlayerCharacterController::TransitionToState(CharacterState newState) {
    const CharacterState oldState = state_;
    // The exit hook runs while state_ is still the old state, and the enter hook once it is the
    // new one.
    OnStateExit(oldState, newState);
    state_ = newState;
    OnStateEnter(newState, oldState);
}

void PlayerCharacterController::SetInputs(const PlayerCharacterInputs& inputs) {
    const Vec3 up = Motor->CharacterUp();
    Vec3 ahead = Normalized(ProjectOnPlane(inputs.CameraRotation * kForward, up));
    // A camera that looks straight down or up has no forward part in the ground plane, so its up
    // direction serves as ahead.
    if (ahead == Vec3(0)) ahead = Normalized(ProjectOnPlane(inputs.CameraRotation * kUp, up));

    // Full forward and full right together have length 1.41 and are cut to 1, so diagonals are no
    // faster. A half-pushed stick keeps its length and gives a slower walk.
    const Vec3 move = ClampLength({inputs.MoveAxisRight, 0, inputs.MoveAxisForward}, 1);
    _moveInputVector = LookRotation(ahead, up) * move;
    _lookInputVector =
        OrientationMethod == OrientationMethod::TowardsCamera ? ahead : Normalized(_moveInputVector);

    if (inputs.JumpDown) {
        _jumpRequested = true;
        _timeSinceJumpRequested = 0;
    }
    if (inputs.CrouchDown) {
        _shouldBeCrouching = _isCrouching = true;
        SetHeight(CrouchedCapsuleHeight);
        MeshRoot->SetLocalScale(kCrouchedScale);
    } else if (inputs.CrouchUp) {
        // Only the wish changes here. The capsule stays low until AfterCharacterUpdate finds room
        // to stand.
        _shouldBeCrouching = false;
    }
}

void PlayerCharacterController::SetInputs(const AICharacterInputs& inputs) {
    _moveInputVector = inputs.MoveVector;
    _lookInputVector = inputs.LookVector;
}

void PlayerCharacterController::UpdateRotation(Quat& rotation, float deltaTime) {
    // Without a look direction the character keeps its heading, while the tilt below still
    // applies.
    if (_lookInputVector != Vec3(0) && OrientationSharpness > 0) {
        const float share = SmoothingShare(OrientationSharpness, deltaTime);
        const Vec3 forward = Normalized(SlerpDirection(Motor->CharacterForward(), _lookInputVector, share));
        rotation = LookRotation(forward, Motor->CharacterUp());
    }
    Tilt(rotation, deltaTime);
}

void PlayerCharacterController::Tilt(Quat& rotation, float deltaTime) {
    const Vec3 up = rotation * kUp;
    const auto lean = [&](const Vec3& from, const Vec3& goal) {
        const float share = SmoothingShare(BonusOrientationSharpness, deltaTime);
        // Turns the rotation by the arc from the present up to a direction part of the way from
        // `from` to `goal`.
        rotation = FromToRotation(up, SlerpDirection(from, goal, share)) * rotation;
    };
    const GroundingStatus& ground = Motor->Grounding();
    if (BonusOrientationMethod == BonusOrientationMethod::None) {
        lean(up, kUp);
    } else if (BonusOrientationMethod == BonusOrientationMethod::TowardsGravity || !ground.isStableOnGround) {
        lean(up, -Normalized(Gravity));
    } else {
        // It leans about the centre of the capsule's lower end, which keeps it on the ground.
        const float radius = Motor->Capsule().Radius();
        const Vec3 pivot = Motor->TransientPosition() + up * radius;
        lean(Motor->CharacterUp(), ground.groundNormal);
        // With radius 0.5 the pivot lies 0.5 above the feet along the old up. Stepping back 0.5
        // along the new up leaves that centre where it was.
        Motor->SetTransientPosition(pivot - rotation * kUp * radius);
    }
}

void PlayerCharacterController::UpdateVelocity(Vec3& velocity, float deltaTime) {
    if (Motor->Grounding().isStableOnGround) {
        Walk(velocity, deltaTime);
    } else {
        velocity += AirSteering(velocity, deltaTime) + Gravity * deltaTime;
        // Dividing only shrinks the velocity and cannot reverse it, however large the drag or the
        // step. Drag 0.1 over 0.02 seconds divides by 1.002.
        velocity /= 1 + Drag * deltaTime;
    }
    // The jump replaces the vertical speed, so it follows the walking or falling above. The
    // velocity from AddVelocity comes last, or a jump in the same step would drop its upward part.
    TryJump(velocity, deltaTime);
    velocity += _internalVelocityAdd;
    _internalVelocityAdd = Vec3(0);
}

void PlayerCharacterController::Walk(Vec3& velocity, float deltaTime) const {
    const Vec3& normal = Motor->Grounding().groundNormal;
    // Bends the velocity along the surface at the same speed, so a change of slope does not slow
    // the character.
    velocity = Motor->GetDirectionTangentToSurface(velocity, normal) * glm::length(velocity);
    // The two cross products lay the input along the slope without changing its direction as seen
    // from above. The result has length 1, so the stick's own length is multiplied in again below.
    const Vec3 heading = Normalized(glm::cross(normal, glm::cross(_moveInputVector, Motor->CharacterUp())));
    const Vec3 goal = heading * glm::length(_moveInputVector) * MaxStableMoveSpeed;
    velocity = glm::mix(velocity, goal, SmoothingShare(StableMovementSharpness, deltaTime));
}

Vec3 PlayerCharacterController::AirSteering(const Vec3& velocity, float deltaTime) const {
    if (_moveInputVector == Vec3(0)) return Vec3(0);
    const Vec3 up = Motor->CharacterUp();
    const Vec3 planar = ProjectOnPlane(velocity, up);
    Vec3 added = _moveInputVector * AirAccelerationSpeed * deltaTime;
    if (glm::length(planar) < MaxAirMoveSpeed) {
        // At a planar speed of 14 with a limit of 15, a push of 2 straight ahead is cut to 1.
        added = ClampLength(planar + added, MaxAirMoveSpeed) - planar;
    } else if (glm::dot(planar, added) > 0) {
        // At or over the limit the forward part of the push goes and the sideways part stays. A
        // push against the motion skips this branch and brakes in full.
        added = ProjectOnPlane(added, Normalized(planar));
    }
    // Steering must not climb a slope that is too steep to stand on.
    const GroundingStatus& ground = Motor->Grounding();
    if (ground.foundAnyGround && glm::dot(velocity + added, added) > 0) {
        // The double cross gives the level direction of the ground normal. Removing that part
        // leaves only the push along the slope.
        added = ProjectOnPlane(added, Normalized(glm::cross(glm::cross(up, ground.groundNormal), up)));
    }
    return added;
}

bool PlayerCharacterController::HasFooting() const {
    const GroundingStatus& ground = Motor->Grounding();
    return AllowJumpingWhenSliding ? ground.foundAnyGround : ground.isStableOnGround;
}

void PlayerCharacterController::TryJump(Vec3& velocity, float deltaTime) {
    _jumpedThisFrame = false;
    _timeSinceJumpRequested += deltaTime;
    if (!_jumpRequested || _jumpConsumed) return;
    // The timer is still 0 in the first step after losing the footing, so even a grace time of 0
    // allows a jump in that step.
    if (!HasFooting() && _timeSinceLastAbleToJump > JumpPostGroundingGraceTime) return;

    const GroundingStatus& ground = Motor->Grounding();
    const Vec3 up = Motor->CharacterUp();
    // From ground too steep to stand on, the jump pushes away from the slope instead of straight
    // up.
    const Vec3 direction = ground.foundAnyGround && !ground.isStableOnGround ? ground.groundNormal : up;
    Motor->ForceUnground();
    // The old vertical speed is dropped, so a character falling at 5 still leaves at the full
    // JumpUpSpeed. A full stick adds JumpScalableForwardSpeed along the move direction.
    velocity =
        ProjectOnPlane(velocity, up) + direction * JumpUpSpeed + _moveInputVector * JumpScalableForwardSpeed;
    _jumpRequested = false;
    _jumpConsumed = _jumpedThisFrame = true;
}

void PlayerCharacterController::AfterCharacterUpdate(float deltaTime) {
    // TryJump has already added this step's time, so with a grace time of 0 a request is tried in
    // one step and then dropped.
    if (_timeSinceJumpRequested > JumpPreGroundingGraceTime) _jumpRequested = false;
    if (HasFooting()) {
        // The ground can still be reported in the step of the jump itself, and clearing the mark
        // then would allow a second jump in the air.
        if (!_jumpedThisFrame) _jumpConsumed = false;
        _timeSinceLastAbleToJump = 0;
    } else {
        _timeSinceLastAbleToJump += deltaTime;
    }
    if (_isCrouching && !_shouldBeCrouching) TryStandUp();
}

void PlayerCharacterController::TryStandUp() {
    // The capsule must have its full height before the overlap test, which is what tells whether
    // that height fits. If it does not, _isCrouching stays set and the next step tries again.
    SetHeight(kStandingHeight);
    if (!Motor->CharacterOverlap().empty()) return SetHeight(CrouchedCapsuleHeight);
    MeshRoot->SetLocalScale(Vec3(1));
    _isCrouching = false;
}

void PlayerCharacterController::SetHeight(float height) {
    // A centre at half the height keeps the feet in place: 1 for height 2, and 0.5 for height 1.
    Motor->SetCapsuleDimensions(kCapsuleRadius, height, height / 2);
}
