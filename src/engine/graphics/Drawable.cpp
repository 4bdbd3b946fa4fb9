/*
 * Works out the matrix for a mesh that faces the camera and passes it to Add.
 */
#include "engine/graphics/Drawable.h"

namespace engine {

void DrawList::AddFacingCamera(const Ref<Mesh>& mesh, const Material& material, const Vec3& position,
                               const Vec3& scale, float roll, const Color& color) {
    // The turn takes +y to -z, back towards the viewer, and +z to +y. The roll comes before it,
    // about the mesh's own y.
    static const Quat kTopToCamera = AngleAxis(-90, kRight);
    const Quat rotation = cameraRotation_ * kTopToCamera * AngleAxis(roll, kUp);
    Add(mesh, material, Compose(position, rotation, scale), color);
}

}  // namespace engine
