#pragma once

#include <memory>

#include "engine/graphics/Bitmap.h"

namespace engine {

class GlWindow;
class MeshPass;
class UiPass;

/// What one frame cost.
struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    long triangles = 0;
};

/// Turns the running world into a picture in a window. It only reads the world.
class Renderer {
public:
    /// The window must outlive it.
    explicit Renderer(const GlWindow& window);
    ~Renderer();

    /// Fills the window from the main camera and the canvases; GlWindow::Swap then shows the result.
    void Draw();
    /// Waits until the driver has drawn it all, for measuring.
    void Finish() const;

    // The frame drawn last. Its pixels last until the window is swapped.
    const RenderStats& Stats() const { return stats_; }
    Bitmap Capture() const;

private:
    const GlWindow& window_;
    std::unique_ptr<MeshPass> meshes_;
    std::unique_ptr<UiPass> ui_;
    RenderStats stats_;
};

}  // namespace engine
