/*
 * Does vector and rotation arithmetic on top of glm, with fallbacks for input that has no
 * direction. Normalized gives an exact zero for a vector no longer than 0.00001, and its callers
 * compare with Vec3(0) to choose their fallback. Turns between two directions take their size from
 * AngleBetween and their axis from TurnAxis, and AngleAxis joins the two. ToEuler undoes the order
 * of turns in FromEuler, so the two must change together.
 */
#include "engine/core/Maths.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kNoLength = 1e-5f;

float WrapDegrees(float radians) {
    // One added turn is enough, as asin and atan2 give at least -180 degrees: -90 becomes 270.
    const float degrees = glm::degrees(radians);
    // Rounding must not turn an angle of 0 into 360.
    return degrees < -1e-3f ? degrees + 360 : std::fmax(degrees, 0.0f);
}

/// The axis to turn about from `a` to `b`; the one nearest to up when they are parallel.
Vec3 TurnAxis(const Vec3& a, const Vec3& b) {
    const Vec3 from = Normalized(a);
    Vec3 axis = Normalized(glm::cross(from, Normalized(b)));
    // The cross product vanishes for parallel and for opposite directions. From +z this picks up;
    // from straight up nothing is left of it, and right serves.
    if (axis == Vec3(0)) axis = Normalized(ProjectOnPlane(kUp, from));
    return axis == Vec3(0) ? kRight : axis;
}

}  // namespace

Vec3 Normalized(const Vec3& v) {
    const float length = glm::length(v);
    return length > kNoLength ? v / length : Vec3(0);
}

Vec3 ClampLength(const Vec3& v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * glm::dot(v, unit);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    // The two arguments are sine and cosine times the same lengths, so neither vector needs
    // normalizing. Adding 0.0f turns a dot product of -0 into +0; with -0, atan2 would give 180
    // for a vector without length.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f));
}

Vec3 SlerpDirection(const Vec3& from, const Vec3& to, float t) {
    return AngleAxis(AngleBetween(from, to) * Clamp01(t), TurnAxis(from, to)) * Normalized(from);
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The third column is where +z ends up, and its y is minus the sine of the pitch: -0.5 gives
    // 30. The clamp stops a rounding error past 1 from making asin return NaN.
    const float pitch = WrapDegrees(std::asin(glm::clamp(-m[2].y, -1.0f, 1.0f)));
    // Looking straight up or down, yaw and roll are one turn.
    if (std::abs(m[2].y) > 0.99999f) return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` runs along `forward` or has no length, so it cannot settle the roll.
    if (x == Vec3(0)) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    return AngleAxis(AngleBetween(from, to), TurnAxis(from, to));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 r = glm::mat3_cast(rotation);
    // Scaling the rotation's columns applies the scale first, along the object's own axes, then
    // the rotation and last the position.
    return {Vec4(r[0] * scale.x, 0), Vec4(r[1] * scale.y, 0), Vec4(r[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
