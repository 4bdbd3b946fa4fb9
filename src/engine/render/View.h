#pragma once

#include <array>

#include "engine/core/Maths.h"

namespace engine {

class Camera;

/// What a camera sees in one frame.
struct View {
    View(const Camera& camera, glm::ivec2 pixels);

    /// Whether any of the sphere may be in sight.
    bool Sees(const Vec3& centre, float radius) const;
    float DepthOf(const Vec3& point) const { return glm::dot(point - position, forward); }

    Vec2 size;
    Mat4 toClip;
    Vec3 position, forward;
    Quat rotation;
    std::array<Vec4, 6> planes;  // of the frustum, facing inwards
};

}  // namespace engine
