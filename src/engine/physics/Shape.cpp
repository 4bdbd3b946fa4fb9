#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <glm/matrix.hpp>
#include <limits>

namespace engine {
namespace {

constexpr float kTouching = 1e-3f;  // a sweep ends this near
constexpr float kTooNearForNormal = 1e-4f;
constexpr int kMostAdvances = 24;

btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// How far the core reaches from its centre along a direction.
float Reach(const Shape& shape, const Vec3& direction) {
    return glm::dot(glm::abs(direction * shape.axes), shape.halfSize);
}

Vec3 NearestInCore(const Shape& shape, const Vec3& point) {
    const Vec3 local = (point - shape.center) * shape.axes;
    return shape.center + shape.axes * glm::clamp(local, -shape.halfSize, shape.halfSize);
}

/// A shape's core as Bullet takes it, placed relative to `origin`.
struct Core {
    Core(const Shape& shape, const Vec3& origin) : box(btVector3(1, 1, 1)) {
        box.setMargin(0);
        box.setImplicitShapeDimensions(ToBullet(shape.halfSize));
        const btMatrix3x3 rows(ToBullet(shape.axes[0]), ToBullet(shape.axes[1]), ToBullet(shape.axes[2]));
        pose = btTransform(rows.transpose(), ToBullet(shape.center - origin));
    }

    btBoxShape box;
    btTransform pose;
};

/// The part of `other`'s core that can be nearest to `shape`. Against the whole of a floor, rounding
/// would tilt the normal.
Shape PartFacing(const Shape& shape, const Shape& other) {
    const Vec3 local = (shape.center - other.center) * other.axes;
    const Vec3 reach(Reach(shape, other.axes[0]), Reach(shape, other.axes[1]), Reach(shape, other.axes[2]));
    const Vec3 low = glm::clamp(local - reach, -other.halfSize, other.halfSize);
    const Vec3 high = glm::clamp(local + reach, -other.halfSize, other.halfSize);
    return {other.center + other.axes * ((low + high) / 2.0f), (high - low) / 2.0f, other.radius, other.axes};
}

/// The point of each core that is nearest to the other: the same point when they meet.
std::pair<Vec3, Vec3> NearestPoints(const Shape& shape, const Shape& other) {
    if (shape.halfSize == Vec3(0)) return {shape.center, NearestInCore(other, shape.center)};
    if (other.halfSize == Vec3(0)) return {NearestInCore(shape, other.center), other.center};
    const Core a(shape, shape.center), b(PartFacing(shape, other), shape.center);
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&a.box, a.pose, &b.box, b.pose, btVector3(1, 0, 0), result)) {
        return {shape.center, shape.center};
    }
    return {shape.center + FromBullet(result.witnesses[0]), shape.center + FromBullet(result.witnesses[1])};
}

/// For cores that meet: the shortest way out through one of `other`'s faces.
Gap WayOut(const Shape& shape, const Shape& other) {
    Gap best{.distance = std::numeric_limits<float>::lowest(), .normal = kUp};
    for (int i = 0; i < 3; ++i) {
        const float along = glm::dot(shape.center - other.center, other.axes[i]);
        const float toFace = other.halfSize[i] + other.radius - std::abs(along);
        const float distance = -toFace - Reach(shape, other.axes[i]) - shape.radius;
        const Vec3 normal = along < 0 ? -other.axes[i] : other.axes[i];
        if (distance > best.distance) best = {distance, shape.center + normal * toFace, normal};
    }
    return best;
}

bool IsApartAlong(const Vec3& axis, const Shape& a, const Shape& b) {
    return std::abs(glm::dot(a.center - b.center, axis)) > Reach(a, axis) + Reach(b, axis);
}

bool BoxesOverlap(const Shape& a, const Shape& b) {
    for (int i = 0; i < 3; ++i) {
        if (IsApartAlong(a.axes[i], a, b) || IsApartAlong(b.axes[i], a, b)) return false;
    }
    // Between boxes that share an up axis, the faces have said it all.
    constexpr float kParallel = 0.99999f;
    if (glm::dot(a.axes[1], b.axes[1]) > kParallel) return true;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (IsApartAlong(Normalized(glm::cross(a.axes[i], b.axes[j])), a, b)) return false;
        }
    }
    return true;
}

}  // namespace

Extent Shape::Bounds() const {
    const Vec3 reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y +
                       glm::abs(axes[2]) * halfSize.z + radius;
    return {center - reach, center + reach};
}

Gap Measure(const Shape& shape, const Shape& other) {
    const auto [own, theirs] = NearestPoints(shape, other);
    const float between = glm::distance(own, theirs);
    if (between < kTooNearForNormal) return WayOut(shape, other);
    const Vec3 normal = (own - theirs) / between;
    return {between - shape.radius - other.radius, theirs + normal * other.radius, normal};
}

bool Overlap(const Shape& shape, const Shape& other) {
    if (shape.radius == 0 && other.radius == 0) return BoxesOverlap(shape, other);
    return Measure(shape, other).distance <= 0;
}

// Each advance goes as far as the plane that parts the two, so it can never pass the touch.
std::optional<Impact> Sweep(const Shape& shape, const Vec3& motion, const Shape& other) {
    Impact impact{.gap = Measure(shape, other)};
    for (int i = 0; i < kMostAdvances && impact.gap.distance > 0; ++i) {
        const float approach = -glm::dot(motion, impact.gap.normal);
        if (approach <= 0) return std::nullopt;
        impact.fraction += impact.gap.distance / approach;
        if (impact.fraction > 1) return std::nullopt;
        const Vec3 normal = impact.gap.normal;
        impact.gap = Measure(shape.Moved(motion * impact.fraction), other);
        if (impact.gap.distance > kTouching) continue;
        // Where sharp shapes touch, only the way there tells the side.
        if (shape.radius + other.radius == 0 && glm::dot(motion, impact.gap.normal) >= 0) {
            impact.gap.normal = normal;
        }
        break;
    }
    return impact;
}

}  // namespace engine
