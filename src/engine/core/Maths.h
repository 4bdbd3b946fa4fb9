#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: y is up, +z forward, +x to the right. Angles are in degrees, and a
// positive yaw turns clockwise seen from above.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;  // NaN gives 0
}

inline float LengthSquared(const Vec3& v) {
    return glm::dot(v, v);
}

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& v);
Vec3 ClampLength(const Vec3& v, float maxLength);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
/// From 0 to 180; 0 when either vector has no length.
float AngleBetween(const Vec3& a, const Vec3& b);
/// Turns direction `from` towards `to` by the fraction `t` of the angle between them.
Vec3 SlerpDirection(const Vec3& from, const Vec3& to, float t);

Quat AngleAxis(float degrees, const Vec3& axis);
/// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(const Vec3& degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);
/// The rotation whose +z is `forward`; none for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace engine
