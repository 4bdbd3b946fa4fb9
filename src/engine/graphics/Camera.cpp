/*
 * Builds the matrices that take a point from the world through the camera's space to the screen.
 * WorldToScreen chains View and Projection as the drawing would, then maps clip space to pixels.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/ComponentType.h"

namespace engine {

ENGINE_COMPONENT(Camera);

Handle<Camera> Camera::Main() {
    return Newest();
}

Mat4 Camera::View() const {
    Mat4 pose = Object().DrawnMatrix();
    // A parent's scale must not stretch the picture.
    for (int axis = 0; axis < 3; ++axis) pose[axis] = Vec4(Normalized(pose[axis]), 0);
    return glm::inverse(pose);
}

Mat4 Camera::Projection(float aspect) const {
    // A screen narrower than 9:16 gets a taller view so that its width still fits: at an aspect of
    // 0.5 the height grows by 1.125, and 1.125 * 0.5 is 0.5625 again.
    const float halfHeight =
        std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0f, kPortraitAspect / aspect);
    return glm::perspectiveLH_NO(2 * std::atan(halfHeight), aspect, nearClip, farClip);
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec2 screen = World::Current().screenSize;
    const Vec4 clip = Projection(screen.x / screen.y) * View() * Vec4(point, 1);
    // w is the distance ahead. A point level with the camera has no place on the screen and is put
    // in its middle.
    const Vec2 fromMiddle = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
    return {(fromMiddle + 1.0f) * 0.5f * screen, clip.w};
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    if (fieldOfView <= 0 || fieldOfView >= 180) fields.Fail("\"fieldOfView\" must lie between 0 and 180");
    // With a near clip of 0 every point would get the same depth.
    if (nearClip <= 0 || farClip <= nearClip) fields.Fail("\"nearClip\" must lie between 0 and \"farClip\"");
}

}  // namespace engine
