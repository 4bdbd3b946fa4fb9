#pragma once

#include "engine/scene/SceneObject.h"

/// Orbits its object round another as the mouse drags, and moves it in and out with the wheel.
class CameraController : public engine::Component {
public:
    engine::Handle<engine::SceneObject> origin;
    float sensitivity = 5;
    engine::Vec2 velocity{0};  // degrees per frame, round the vertical and round its own right axis

    void Describe(engine::Fields& fields) override;

private:
    static constexpr float kZoom = 10;    // units for a unit of the wheel's axis
    static constexpr float kDamping = 3;  // share of the velocity lost in a second

    void Update() override;
};
