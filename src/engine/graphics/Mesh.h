#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Maths.h"

namespace engine {

/// One corner of a mesh, as it is stored and as the shaders read it.
struct Vertex {
    Vec3 position;
    std::array<int8_t, 3> normal;  // 127 is 1
    int8_t glow;                   // from 0, lit, to 127, shining in its own colour
    std::array<uint8_t, 4> color;
};

/// Coloured triangles, clockwise seen from outside, baked from a model (docs/content/models.md).
class Mesh : public Asset {
public:
    static constexpr std::string_view kKind = "model";

    explicit Mesh(const AssetInput& input);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<uint16_t>& Indices() const { return indices_; }
    size_t TriangleCount() const { return indices_.size() / 3; }

    /// A sphere that holds every vertex.
    const Vec3& Centre() const { return centre_; }
    float Radius() const { return radius_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    Vec3 centre_{0};
    float radius_ = 0;
};

/// Whether the matrix turns clockwise triangles into anticlockwise ones.
inline bool IsMirroring(const Mat4& matrix) {
    return glm::dot(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}

}  // namespace engine
