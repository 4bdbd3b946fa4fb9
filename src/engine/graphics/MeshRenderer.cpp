#include "engine/graphics/MeshRenderer.h"

#include "engine/scene/ComponentType.h"

namespace engine {

ENGINE_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    fields("mesh", mesh);
    fields("material", material);
    fields("faceCamera", faceCamera);
    fields("silhouette", silhouette);
}

void MeshRenderer::Draw(DrawList& list) const {
    if (!mesh) return;
    if (!faceCamera) return list.Add(mesh, material, Object().DrawnMatrix());

    // Drawn nearer, a glow is cut neither by the thing that it surrounds nor by the ground.
    constexpr float kLead = 0.7f;  // of its radius
    const Vec3 position = Object().DrawnPosition(), scale = Object().Scale();
    const Vec3 toCamera = list.CameraPosition() - position;
    const Vec3 lead = ClampLength(toCamera / 2.0f, kLead * mesh->Radius() * scale.x);
    const float shrinking = toCamera == Vec3(0) ? 1 : 1 - glm::length(lead) / glm::length(toCamera);
    list.AddFacingCamera(mesh, material, position + lead, scale * shrinking);
}

}  // namespace engine
