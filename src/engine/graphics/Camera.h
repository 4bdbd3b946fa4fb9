#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Listed.h"

namespace engine {

/// Looks along its object's +z. What it frames on a 9:16 screen stays in view on any other.
class Camera : public Listed<Camera> {
public:
    static constexpr float kPortraitAspect = 9.0f / 16;

    /// The newest live camera, which is the one that is drawn from; or none.
    static Handle<Camera> Main();

    float fieldOfView = 60;  // degrees from the bottom to the top of a 9:16 screen
    float nearClip = 0.5f;
    float farClip = 200;

    /// From world space to the camera's, as it is drawn.
    Mat4 View() const;
    /// From the camera's space to clip space, on a screen `aspect` times as wide as it is high.
    Mat4 Projection(float aspect) const;
    /// Pixels from the screen's bottom left; z is the distance ahead, negative behind the camera.
    Vec3 WorldToScreen(const Vec3& point) const;

    void Describe(Fields& fields) override;
};

}  // namespace engine
