#pragma once

#include <string>

#include "engine/core/Maths.h"

struct SDL_Window;

namespace engine {

/// A window whose OpenGL ES 3 context is current while it lives, with 4x multisampling where there is any.
class GlWindow {
public:
    struct Settings {
        std::string title;
        glm::ivec2 size{540, 960};  // a visible window shrinks to fit the screen and keeps its shape
        bool hidden = false;        // needs no display: for tools and tests
    };

    /// Throws a one-line std::runtime_error when there is no display or no OpenGL ES 3.
    explicit GlWindow(const Settings& settings);
    GlWindow(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Native() const { return window_; }
    /// In pixels, of which a high-density display has more than the window has points.
    glm::ivec2 DrawableSize() const;
    /// Shows what has been drawn, in step with the display where the driver can.
    void Swap();

private:
    bool Open(const Settings& settings, int samples);
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
