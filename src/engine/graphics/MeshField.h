#pragma once

#include <vector>

#include "engine/graphics/Drawable.h"

namespace engine {

/// Covers its object's unit square with copies of a mesh, which keep their size however it is scaled.
class MeshField : public Drawable {
public:
    Ref<Mesh> mesh;
    Material material;
    float spacing = 1;    // units between copies, rounded so that they fit
    float margin = 0;     // units by which the square is grown on every side
    int rows = 0;         // only that many along the edge; 0 fills the square
    float looseness = 0;  // the share of the spacing by which a copy strays
    Vec3 size{1};         // a copy's scale
    float height = 0;     // the share by which a copy is taller or lower

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

private:
    void LateUpdate() override;
    void LayOut();

    Vec3 laidOutFor_{0};        // the object's scale
    std::vector<Mat4> copies_;  // from the object's position
};

}  // namespace engine
