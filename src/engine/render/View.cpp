/*
 * Derives the matrices, axes and frustum planes of one frame from a camera, and tests spheres
 * against those planes.
 */
#include "engine/render/View.h"

#include <glm/matrix.hpp>

#include "engine/graphics/Camera.h"

namespace engine {

View::View(const Camera& camera, glm::ivec2 pixels) : size(pixels) {
    const Mat4 toCamera = camera.View(), pose = glm::inverse(toCamera);
    toClip = camera.Projection(size.x / size.y) * toCamera;
    position = pose[3];
    forward = pose[2];
    rotation = LookRotation(forward, pose[1]);

    const Mat4 rows = glm::transpose(toClip);
    for (int side = 0; side < 6; ++side) {
        // Clip space keeps -w <= x <= w, so sides 0 and 1 stand for w - x >= 0 and w + x >= 0.
        const Vec4 plane = rows[3] + (side % 2 ? rows[side / 2] : -rows[side / 2]);
        // Unit normals turn the plane test into a distance that can be compared with a radius.
        planes[side] = plane / glm::length(Vec3(plane));
    }
}

bool View::Sees(const Vec3& centre, float radius) const {
    for (const Vec4& plane : planes) {
        // Written so that a pose gone to NaN is out of sight.
        if (!(glm::dot(Vec3(plane), centre) + plane.w >= -radius)) return false;
    }
    return true;
}

}  // namespace engine
