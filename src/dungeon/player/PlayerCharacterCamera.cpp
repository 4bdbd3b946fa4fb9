/*
 * Places a camera object behind a followed one from yaw, pitch and zoom input. SetFollowTransform
 * must come first, since UpdateWithInput does nothing without a target. Each update turns the
 * camera, adjusts the wanted distance, moves the follow point, and then looks for obstacles before
 * it sets the position. TargetDistance is the distance wanted, while distance_ is the one in use,
 * which an obstacle can shorten.
 */
#include "dungeon/player/PlayerCharacterCamera.h"

#include <algorithm>

#include "dungeon/player/Smoothing.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentType.h"

using namespace engine;

ENGINE_COMPONENT(PlayerCharacterCamera);

void PlayerCharacterCamera::Describe(Fields& fields) {
    fields("Camera", Camera);
    fields("FollowPointFraming", FollowPointFraming);
    fields("FollowingSharpness", FollowingSharpness);
    fields("DefaultDistance", DefaultDistance);
    fields("MinDistance", MinDistance);
    fields("MaxDistance", MaxDistance);
    fields("DistanceMovementSpeed", DistanceMovementSpeed);
    fields("DistanceMovementSharpness", DistanceMovementSharpness);
    fields("InvertX", InvertX);
    fields("InvertY", InvertY);
    fields("DefaultVerticalAngle", DefaultVerticalAngle);
    fields("MinVerticalAngle", MinVerticalAngle);
    fields("MaxVerticalAngle", MaxVerticalAngle);
    fields("RotationSpeed", RotationSpeed);
    fields("RotationSharpness", RotationSharpness);
    fields("RotateWithPhysicsMover", RotateWithPhysicsMover);
    fields("ObstructionCheckRadius", ObstructionCheckRadius);
    fields("ObstructionLayers", ObstructionLayers);
    fields("ObstructionSharpness", ObstructionSharpness);
    fields("IgnoredColliders", IgnoredColliders);
}

void PlayerCharacterCamera::Awake() {
    Transform = Object();
    distance_ = TargetDistance = DefaultDistance;
}

void PlayerCharacterCamera::SetFollowTransform(SceneObject& target) {
    FollowTransform = target;
    PlanarDirection = target.Forward();
    // Starts the follow point at the target, so that the camera does not glide there from the old
    // one.
    followPosition_ = target.Position();
}

void PlayerCharacterCamera::UpdateWithInput(float deltaTime, float zoomInput, Vec3 rotationInput) {
    if (!FollowTransform) return;
    if (InvertX) rotationInput.x = -rotationInput.x;
    if (InvertY) rotationInput.y = -rotationInput.y;
    Turn(deltaTime, rotationInput);

    // Zooming starts from where the camera is, not from behind the obstacle.
    if (obstructed_ && zoomInput != 0) TargetDistance = distance_;
    // From 6, a zoom input of 1 at speed 5 asks for 11 and gets the maximum of 10.
    TargetDistance = glm::clamp(TargetDistance + zoomInput * DistanceMovementSpeed, MinDistance, MaxDistance);
    followPosition_ =
        glm::mix(followPosition_, FollowTransform->Position(), SmoothingShare(FollowingSharpness, deltaTime));
    // Comes after the turn and the follow step, because the cast runs backwards from the new
    // follow point along the new view direction.
    KeepClear(deltaTime);

    Transform->SetPosition(followPosition_ + Transform->Rotation() * Vec3(FollowPointFraming, -distance_));
}

void PlayerCharacterCamera::Turn(float deltaTime, const Vec3& rotationInput) {
    const Vec3 up = FollowTransform->Up();
    const Vec3 turned = AngleAxis(rotationInput.x * RotationSpeed, up) * PlanarDirection;
    // Projected again each time, so that the yaw direction stays level with the target even if its
    // up has changed.
    PlanarDirection = Normalized(ProjectOnPlane(turned, up));
    // The pitch adds up across frames, and positive input lowers it. The clamp applies to the
    // stored angle, so input beyond a limit does not have to be undone before the camera turns
    // back.
    verticalAngle_ =
        glm::clamp(verticalAngle_ - rotationInput.y * RotationSpeed, MinVerticalAngle, MaxVerticalAngle);
    const Quat goal = LookRotation(PlanarDirection, up) * AngleAxis(verticalAngle_, kRight);
    Transform->SetRotation(
        glm::slerp(Transform->Rotation(), goal, SmoothingShare(RotationSharpness, deltaTime)));
}

void PlayerCharacterCamera::KeepClear(float deltaTime) {
    const std::vector<CastHit> hits = Physics::SphereCastAll(
        followPosition_, ObstructionCheckRadius, -Transform->Forward(), TargetDistance, ObstructionLayers);
    // Takes the first hit whose collider is not ignored, so it relies on the hits coming nearest
    // first.
    const auto nearest = std::ranges::find_if(hits, [this](const CastHit& hit) {
        return std::ranges::find(IgnoredColliders, hit.collider) == IgnoredColliders.end();
    });
    obstructed_ = nearest != hits.end();
    const float goal = obstructed_ ? nearest->distance : TargetDistance;
    // With the default values the camera closes in at 10000 but backs away at 10, so it is quickly
    // clear of an obstacle and returns gently.
    const float sharpness = obstructed_ ? ObstructionSharpness : DistanceMovementSharpness;
    distance_ = glm::mix(distance_, goal, SmoothingShare(sharpness, deltaTime));
}
