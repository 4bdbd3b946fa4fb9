/*
 * Reads a baked mesh from bytes, checks it and finds a sphere around it. The vertices come first
 * and the indices after them, an order that the baked data must share.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>

#include "engine/content/Bytes.h"
#include "engine/graphics/model/BakeModel.h"

namespace engine {

ENGINE_ASSET(Mesh);
ENGINE_SOURCE("models", ".json", Mesh, BakeModel);

Mesh::Mesh(const AssetInput& input) : Asset(input) {
    constexpr float kFarthestVertex = 1e6f;
    ByteReader reader(input.file, input.bytes);
    vertices_ = reader.ReadArray<Vertex>();
    indices_ = reader.ReadArray<uint16_t>();
    if (reader.Remaining() != 0) reader.Fail("there is data after the mesh");
    if (indices_.size() % 3 != 0) reader.Fail("the last triangle is not whole");
    for (const uint16_t index : indices_) {
        if (index >= vertices_.size()) reader.Fail("a triangle names a vertex that is not there");
    }
    // Without vertices the sphere stays at the origin with radius 0.
    if (vertices_.empty()) return;

    // Starting at the opposite limits lets the first vertex replace both corners.
    Vec3 low(kFarthestVertex), high(-kFarthestVertex);
    for (const Vertex& vertex : vertices_) {
        // Written as a negation so that NaN, for which every comparison is false, fails as well.
        if (!(glm::length(vertex.position) < kFarthestVertex)) reader.Fail("a vertex is out of range");
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    centre_ = (low + high) / 2.0f;
    // The sphere is centred on the box around the vertices and reaches to the farthest of them, so
    // it may be larger than the smallest one possible.
    for (const Vertex& vertex : vertices_)
        radius_ = std::max(radius_, glm::distance(centre_, vertex.position));
}

}  // namespace engine
