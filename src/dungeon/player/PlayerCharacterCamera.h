#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Camera;
}

/// Orbits its object around a followed one, and comes closer when something stands between them.
/// It moves only when UpdateWithInput is called; the dungeon's view is the FollowCamera's.
class PlayerCharacterCamera : public engine::Component {
public:
    void SetFollowTransform(engine::SceneObject& target);
    /// `rotationInput` is yaw in x and pitch in y.
    void UpdateWithInput(float deltaTime, float zoomInput, engine::Vec3 rotationInput);

    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::Camera> Camera;
    engine::Vec2 FollowPointFraming{0};  // units to the right and up
    float FollowingSharpness = 10000;

    float DefaultDistance = 6, MinDistance = 0, MaxDistance = 10;
    float DistanceMovementSpeed = 5, DistanceMovementSharpness = 10;

    bool InvertX = false, InvertY = false;
    float DefaultVerticalAngle = 20, MinVerticalAngle = -90, MaxVerticalAngle = 90;
    float RotationSpeed = 1, RotationSharpness = 10000;
    bool RotateWithPhysicsMover = false;

    float ObstructionCheckRadius = 0.2f;
    engine::Layers ObstructionLayers;
    float ObstructionSharpness = 10000;
    std::vector<engine::Handle<engine::Collider>> IgnoredColliders;

    engine::Handle<engine::SceneObject> Transform, FollowTransform;
    engine::Vec3 PlanarDirection = engine::kForward;
    float TargetDistance = 0;

private:
    void Awake() override;

    void Turn(float deltaTime, const engine::Vec3& rotationInput);
    void KeepClear(float deltaTime);

    engine::Vec3 followPosition_{0};
    float distance_ = 0;
    float verticalAngle_ = 0;
    bool obstructed_ = false;
};
