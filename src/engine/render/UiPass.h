#pragma once

#include "engine/render/GlObjects.h"
#include "engine/ui/Painter.h"

namespace engine {

struct RenderStats;

/// Draws the canvases over the finished scene.
class UiPass {
public:
    UiPass();

    void Draw(RenderStats& stats);

private:
    Painter painter_;
    GlShader shader_;
    GlTexture atlas_;
    GlBuffer vertices_;
    GlVertexArray layout_;
};

}  // namespace engine
