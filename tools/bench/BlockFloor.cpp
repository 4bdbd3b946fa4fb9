/*
 * Draws a fixed floor of lit blocks as a plain load for the GPU. The constructor builds a single
 * cube from six faces and uploads it once; Draw repeats it by instancing, and the vertex shader
 * places each copy by its instance number. Draw works on whatever framebuffer and viewport are in
 * force.
 */
#include "bench/BlockFloor.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

using namespace engine;

namespace {

// 576 is 18 times 32. The 48 triangles are six faces of 2 by 2 quads with two triangles each, so
// the count must change along with kFaceQuads.
constexpr int kBlocks = 576, kTriangles = 48;
constexpr int kFaceQuads = 2;  // along each edge

// The blocks stand shoulder to shoulder, 18 across and 32 deep, seen from as high as the dungeon is.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
out vec3 color;
void main() {
    const float kSine = 0.848, kCosine = 0.530;
    vec3 world = position + vec3(float(gl_InstanceID % 18) - 8.5, 0.0, float(gl_InstanceID / 18) - 15.5);
    gl_Position = vec4(world.x / 9.0, (world.y * kCosine + world.z * kSine) / (16.0 * kSine),
                       (world.z * kCosine - world.y * kSine) / 16.0, 1.0);
    color = vec3(0.6, 0.5, 0.8) * (0.5 + 0.5 * normal.y);
})";

constexpr const char* kFragmentShader = R"(
in vec3 color;
out vec4 pixel;
void main() { pixel = vec4(color, 1.0); })";

struct Vertex {
    Vec3 position, normal;
};

// Adds one side of a unit cube: 9 vertices and 24 indices. Vertices are not shared between faces,
// because each needs its own face's normal.
void AddFace(const Vec3& normal, std::vector<Vertex>& vertices, std::vector<uint16_t>& indices) {
    constexpr int kRow = kFaceQuads + 1;
    // Shifting the coordinates of an axis gives a perpendicular one: up (0, 1, 0) yields across
    // (1, 0, 0) and along (0, 0, 1).
    const Vec3 across(normal.y, normal.z, normal.x), along = glm::cross(across, normal);
    for (int v = 0; v < kRow; ++v) {
        for (int u = 0; u < kRow; ++u) {
            const Vec2 offset = Vec2(u, v) / static_cast<float>(kFaceQuads) - 0.5f;
            // Taken before the push, so it is the index of the vertex about to be added.
            const int corner = static_cast<int>(vertices.size());
            vertices.push_back({normal / 2.0f + across * offset.x + along * offset.y, normal});
            // The last row and column only close the quads before them and begin none.
            if (u == kFaceQuads || v == kFaceQuads) continue;
            // From corner 0 this gives the triangles 0, 1, 3 and 3, 1, 4. Their winding decides
            // which side Draw culls, so the order matters.
            for (int step : {0, 1, kRow, kRow, 1, kRow + 1}) indices.push_back(corner + step);
        }
    }
}

}  // namespace

BlockFloor::BlockFloor()
    : shader_(kVertexShader, kFragmentShader),
      vertices_(GlBuffer::Holds::Vertices, GlBuffer::Changes::Never),
      indices_(GlBuffer::Holds::Indices, GlBuffer::Changes::Never) {
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        AddFace(normal, vertices, indices);
    }
    vertices_.Upload(vertices);
    constexpr auto kFloat = GlVertexArray::Type::Float;
    // The numbers 0 and 1 are the locations in the vertex shader.
    layout_.Attach(vertices_, {0, 3, kFloat, sizeof(Vertex), offsetof(Vertex, position)});
    layout_.Attach(vertices_, {1, 3, kFloat, sizeof(Vertex), offsetof(Vertex, normal)});
    indices_.Upload(indices);
}

void BlockFloor::Draw() const {
    // Whatever was drawn before may have left other state behind, so what this load depends on is
    // set anew.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // The depth mask also governs glClear: while it is off, the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    shader_.Use();
    layout_.Bind();
    // 144 indices for each of 576 blocks, or 27648 triangles in one call.
    glDrawElementsInstanced(GL_TRIANGLES, 3 * kTriangles, GL_UNSIGNED_SHORT, nullptr, kBlocks);
    // Waits until the GPU is done, so that a time taken around Draw includes the drawing itself.
    glFinish();
}
