#pragma once

#include <future>
#include <map>
#include <memory>
#include <span>

#include "engine/render/DrawQueue.h"
#include "engine/render/GlObjects.h"
#include "engine/render/Renderer.h"

namespace engine {

class Lighting;

/// Draws the scene's meshes, and keeps what the driver needs for them from frame to frame.
class MeshPass {
public:
    MeshPass();

    /// Leaves depth testing on, and culling, blending and the writing of depth off.
    void Draw(const View& view, RenderStats& stats);

private:
    /// A mesh in the driver's memory.
    struct Uploaded {
        explicit Uploaded(const Mesh& mesh);

        GlVertexArray layout;
        GlBuffer vertices{GlBuffer::Holds::Vertices, GlBuffer::Changes::Never};
        GlBuffer indices{GlBuffer::Holds::Indices, GlBuffer::Changes::Never};
    };

    void DrawSilhouettes(std::span<const Batch> batches, const Lighting& lighting, RenderStats& stats);
    void DrawBatches(std::span<const Batch> batches, const Lighting& lighting, RenderStats& stats);
    void Submit(const Batch& batch, RenderStats& stats);
    const GlShader& ShaderFor(Shading shading);
    void BindGroundPattern();

    // Shaders are made on first use and the pattern on another thread, which shortens the launch.
    std::map<Shading, std::unique_ptr<GlShader>> shaders_;
    std::unique_ptr<GlShader> silhouetteShader_;
    std::future<std::vector<Bitmap>> groundPictures_;
    std::unique_ptr<GlTexture> groundPattern_;
    std::map<std::weak_ptr<const Mesh>, Uploaded, std::owner_less<>> uploaded_;
    GlBuffer instances_;
};

}  // namespace engine
