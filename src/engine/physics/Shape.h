#pragma once

#include <glm/mat3x3.hpp>
#include <optional>

#include "engine/core/Maths.h"

namespace engine {

/// A box along the world's axes.
struct Extent {
    Vec3 min{0}, max{0};

    bool Touches(const Extent& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
               min.y <= other.max.y && other.min.y <= max.y;
    }
    Extent Grown(float margin) const { return {min - margin, max + margin}; }
    /// All that it covers on the way.
    Extent Swept(const Vec3& motion) const {
        return {glm::min(min, min + motion), glm::max(max, max + motion)};
    }
};

/// A volume in the world: all within `radius` of a box, its core. A sphere's core is a point and a
/// capsule's a line.
struct Shape {
    Vec3 center{0};
    Vec3 halfSize{0};
    float radius = 0;
    glm::mat3 axes{1};

    static Shape Sphere(const Vec3& center, float radius) { return {center, Vec3(0), radius}; }
    static Shape Box(const Vec3& center, const Vec3& size) { return {center, size / 2.0f}; }

    Extent Bounds() const;
    Shape Moved(const Vec3& offset) const { return {center + offset, halfSize, radius, axes}; }
};

/// Where one shape comes closest to another.
struct Gap {
    float distance = 0;  // below 0 when they overlap
    Vec3 point{0};       // on the other's surface
    Vec3 normal{0};      // out of the other
};

/// The first touch of a moving shape.
struct Impact {
    float fraction = 0;  // of the motion; 0 when they touch from the start
    Gap gap;
};

Gap Measure(const Shape& shape, const Shape& other);
bool Overlap(const Shape& shape, const Shape& other);
std::optional<Impact> Sweep(const Shape& shape, const Vec3& motion, const Shape& other);

}  // namespace engine
