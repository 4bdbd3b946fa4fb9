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
    if (faceCamera) {
        list.AddFacingCamera(mesh, material, Object().DrawnPosition(), Object().Scale());
    } else {
        list.Add(mesh, material, Object().DrawnMatrix());
    }
}

}  // namespace engine
