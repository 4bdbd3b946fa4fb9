/*
 * Draws a frame's batches of meshes in three steps: the opaque ones, then flat silhouettes where
 * other meshes are hidden, then those meshes themselves and all that comes after them. Each batch
 * becomes one instanced call, for which its mesh is uploaded on first sight and its instances are
 * uploaded anew. Depth, blend and stencil state carries over from one step to the next, so the
 * order of the calls matters throughout.
 */
#include "engine/render/MeshPass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/GroundPattern.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshShaders.h"

namespace engine {
namespace {

using Type = GlVertexArray::Type;

void Enable(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetBlend(Blend blend) {
    const bool blends = blend != Blend::Opaque;
    Enable(GL_BLEND, blends);
    // The last two factors leave the alpha of the target as it is, so blending changes only the
    // colours.
    glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO,
                        GL_ONE);
    // Blended surfaces are still tested against depth but leave no mark in it, so they cannot hide
    // one another.
    glDepthMask(!blends);
    // A shadow or a glow that lies right on a surface must win against it.
    Enable(GL_POLYGON_OFFSET_FILL, blends);
    glPolygonOffset(-1, -16);
}

}  // namespace

MeshPass::Uploaded::Uploaded(const Mesh& mesh) {
    // Has to come first: the index buffer is recorded in whichever vertex array is bound when it
    // is uploaded.
    layout.Bind();
    vertices.Upload(mesh.Vertices());
    indices.Upload(mesh.Indices());
    layout.Attach(vertices, {kPosition, 3, Type::Float, sizeof(Vertex), offsetof(Vertex, position)});
    layout.Attach(vertices, {kNormalAndGlow, 4, Type::SignedByte, sizeof(Vertex), offsetof(Vertex, normal)});
    layout.Attach(vertices, {kColor, 4, Type::Byte, sizeof(Vertex), offsetof(Vertex, color)});
}

// A future from std::async waits for its thread when destroyed, so a pass that ends early still
// lets the pattern finish.
MeshPass::MeshPass() : groundPictures_(std::async(std::launch::async, MakeGroundPattern)) {}

void MeshPass::Draw(const View& view, RenderStats& stats) {
    // The weak keys do not keep a mesh alive, so its buffers go at the first frame after its last
    // owner. Comparing by owner keeps the map in order even when keys have expired.
    std::erase_if(uploaded_, [](const auto& entry) { return entry.first.expired(); });
    const DrawQueue queue(view);
    const Lighting lighting(view);
    const std::vector<Batch>& batches = queue.Batches();
    // Relies on the batches being sorted by stage, and splits them into those before, in and after
    // this one.
    const auto silhouetted = std::ranges::equal_range(batches, Batch::Stage::Silhouetted, {},
                                                      [](const Batch& batch) { return batch.style.stage; });

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    DrawBatches({batches.begin(), silhouetted.begin()}, lighting, stats);
    // Before the meshes themselves are there, so that no part shows through another.
    DrawSilhouettes(silhouetted, lighting, stats);
    DrawBatches({silhouetted.begin(), batches.end()}, lighting, stats);

    SetBlend(Blend::Opaque);
    // After SetBlend, which has just turned the writing of depth on.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // Otherwise the next index buffer to be bound elsewhere would replace that of the last mesh
    // drawn.
    glBindVertexArray(0);
}

void MeshPass::DrawSilhouettes(std::span<const Batch> batches, const Lighting& lighting, RenderStats& stats) {
    if (batches.empty()) return;
    if (!silhouetteShader_) silhouetteShader_ = MakeSilhouetteShader();
    silhouetteShader_->Use();
    lighting.Apply(*silhouetteShader_);
    SetBlend(Blend::Alpha);
    // Passes only where something nearer has already been drawn, that is, where the mesh is
    // hidden.
    glDepthFunc(GL_GREATER);
    // Each pixel is coloured once, however many parts lie behind it.
    glEnable(GL_STENCIL_TEST);
    // Needs a stencil of 0 to begin with. The first hidden part raises it to 1, so later parts
    // fail the test there; where the depth test fails it stays as it was.
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    for (const Batch& batch : batches) {
        silhouetteShader_->Set("silhouette", batch.style.silhouette.ToVec4());
        Submit(batch, stats);
    }
    glDisable(GL_STENCIL_TEST);
}

void MeshPass::DrawBatches(std::span<const Batch> batches, const Lighting& lighting, RenderStats& stats) {
    // Also undoes the reversed test that the silhouettes leave behind.
    glDepthFunc(GL_LEQUAL);
    const Batch::Style* previous = nullptr;
    for (const Batch& batch : batches) {
        // The fields not compared below need no shader state: Submit sets the winding for each
        // batch, and the silhouette colour serves only the other shader.
        const Batch::Style& style = batch.style;
        const GlShader& shader = ShaderFor(style.shading);
        // Every change of state costs, in software most of all.
        if (!previous || previous->shading != style.shading || previous->blend != style.blend ||
            previous->pattern != style.pattern) {
            shader.Use();
            lighting.Apply(shader);
            shader.Set("pattern", style.pattern);
            shader.Set("opaque", style.blend == Blend::Opaque ? 1.0f : 0.0f);
            shader.Set("additive", style.blend == Blend::Additive ? 1.0f : 0.0f);
            SetBlend(style.blend);
            if (style.shading == Shading::Ground) BindGroundPattern();
        }
        previous = &style;
        Submit(batch, stats);
        // Counted here and not in Submit, so that a mesh drawn with a silhouette counts once,
        // though its calls and triangles count twice.
        stats.instances += static_cast<int>(batch.instances.size());
    }
}

void MeshPass::Submit(const Batch& batch, RenderStats& stats) {
    GlVertexArray& layout = uploaded_.try_emplace(batch.mesh, *batch.mesh).first->second.layout;
    // All layouts share this one buffer, so it must be refilled before each draw.
    instances_.Upload(batch.instances);
    const auto attach = [&](unsigned input, int count, size_t offset) {
        layout.Attach(instances_,
                      {input, count, Type::Float, sizeof(MeshInstance), offset, /*perInstance=*/true});
    };
    for (unsigned row = 0; row < 3; ++row)
        attach(kRow0 + row, 4, offsetof(MeshInstance, rows) + row * sizeof(Vec4));
    attach(kTint, 4, offsetof(MeshInstance, tint));
    // Two floats in one input: stone directly follows glow in MeshInstance.
    attach(kGlowAndStone, 2, offsetof(MeshInstance, glow));

    // A mirroring matrix reverses the winding of the triangles; without this, culling would drop
    // the faces towards the camera.
    glFrontFace(batch.style.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->Indices().size()),
                            GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(batch.instances.size()));
    ++stats.drawCalls;
    stats.triangles += static_cast<long>(batch.mesh->TriangleCount() * batch.instances.size());
}

const GlShader& MeshPass::ShaderFor(Shading shading) {
    std::unique_ptr<GlShader>& shader = shaders_[shading];
    if (!shader) shader = MakeMeshShader(shading);
    return *shader;
}

void MeshPass::BindGroundPattern() {
    // Waits if the thread is still painting, and passes on what it threw. A future gives its
    // result only once, which the check for an existing texture respects.
    if (!groundPattern_) groundPattern_ = std::make_unique<GlTexture>(groundPictures_.get());
    groundPattern_->Bind();
}

}  // namespace engine
