#pragma once

#include "engine/render/GlObjects.h"

/// What OpenGL alone needs for a window full of blocks: 576 of 48 triangles each, in one instanced draw.
class BlockFloor {
public:
    /// In the window that is open.
    BlockFloor();

    /// Clears, draws and waits for the driver.
    void Draw() const;

private:
    engine::GlShader shader_;
    engine::GlBuffer vertices_, indices_;
    engine::GlVertexArray layout_;
};
