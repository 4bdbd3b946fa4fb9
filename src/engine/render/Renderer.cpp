/*
 * Draws a frame in two passes over a cleared window, first the meshes for the main camera and then
 * the canvases, and can read the result back as a bitmap. Both passes are handed the same
 * statistics, which Draw resets at its start. Capture reads what Draw left in the window, so it
 * belongs after Draw and before the swap.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Environment.h"
#include "engine/render/GlWindow.h"
#include "engine/render/MeshPass.h"
#include "engine/render/UiPass.h"

namespace engine {
namespace {

/// Reading a multisampled window directly may give one sample of each pixel, so it is resolved first.
void ReadResolved(Bitmap& picture) {
    const glm::ivec2 size(picture.width, picture.height);
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    GLuint colors = 0, target = 0;
    glGenRenderbuffers(1, &colors);
    glBindRenderbuffer(GL_RENDERBUFFER, colors);
    // A multisampled blit needs matching formats, so the buffer has alpha only if the window does.
    glRenderbufferStorage(GL_RENDERBUFFER, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, size.x, size.y);
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glDeleteFramebuffers(1, &target);  // which binds the window again
    glDeleteRenderbuffers(1, &colors);
}

}  // namespace

Renderer::Renderer(const GlWindow& window)
    : window_(window), meshes_(std::make_unique<MeshPass>()), ui_(std::make_unique<UiPass>()) {}

// Defaulted here, where the pass classes are complete, as unique_ptr needs to delete them.
Renderer::~Renderer() = default;

void Renderer::Draw() {
    stats_ = {};
    const glm::ivec2 size = window_.DrawableSize();
    const Color background = Environment::Current().background;
    glViewport(0, 0, size.x, size.y);
    glClearColor(background.r, background.g, background.b, 1);
    // glClear obeys the depth mask, so with writes off the old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    std::optional<Painter::View> canvasView;
    // Without a main camera the mesh pass is skipped and canvasView stays empty.
    if (const Handle<Camera> camera = Camera::Main()) {
        const View view(*camera, size);
        meshes_->Draw(view, stats_);
        canvasView = {camera, view.toClip, view.rotation};
    }
    ui_->Draw(canvasView, stats_);
}

void Renderer::Finish() const {
    glFinish();
}

Bitmap Renderer::Capture() const {
    const glm::ivec2 size = window_.DrawableSize();
    Bitmap picture(size.x, size.y);
    ReadResolved(picture);
    // The driver's rows run from the bottom up.
    for (int y = 0; y < size.y / 2; ++y) {
        // With 5 rows, row 0 swaps with 4 and row 1 with 3, while row 2 stays.
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
    }
    // Makes the picture opaque, whatever alpha the window held.
    for (Bitmap::Pixel& pixel : picture.pixels) pixel[3] = 255;
    return picture;
}

}  // namespace engine
