#pragma once

#include "engine/render/GlObjects.h"
#include "engine/ui/Painter.h"

namespace engine {

struct RenderStats;

/// Draws the canvases over the finished scene.
class UiPass {
public:
    UiPass();

    /// With no view, the world canvases are left out.
    void Draw(const std::optional<Painter::View>& view, RenderStats& stats);

private:
    Painter painter_;
    GlShader shader_;
    GlTexture atlas_;
    GlBuffer vertices_;
    GlVertexArray layout_;
};

}  // namespace engine
