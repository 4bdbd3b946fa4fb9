#pragma once

#include "engine/graphics/Drawable.h"

namespace engine {

/// Shows one mesh at its object.
class MeshRenderer : public Drawable {
public:
    Ref<Mesh> mesh;
    Material material;
    bool faceCamera = false;  // in place of the object's rotation, as DrawList::AddFacingCamera does

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;
};

}  // namespace engine
