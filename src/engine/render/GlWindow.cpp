/*
 * Opens an SDL window with an OpenGL ES 3 context, and takes both down again in reverse order. The
 * constructor starts the video system, tries for a multisampled context and then for a plain one,
 * and tunes the driver only when a context exists. Whichever step fails, it undoes the earlier
 * ones before it throws.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/SoftwareDriver.h"

namespace engine {
namespace {

constexpr int kSamples = 4;
constexpr float kMostOfScreen = 0.92f;  // leaves room for the title bar

void StartVideo(bool hidden) {
    // Left to itself, SDL falls back on drivers that show nothing, and Wayland complains aloud where it
    // has no folder. A driver that the player names in the environment still comes first.
    const char* desktops = SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11";
    // A normal hint gives way to the environment variable, whereas an override beats it, so a
    // hidden window stays off the screen whatever the environment says.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hidden ? "offscreen" : desktops,
                            hidden ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw std::runtime_error(std::string("there is no display to draw on: ") + SDL_GetError());
}

glm::ivec2 FitToScreen(glm::ivec2 size) {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return size;
    // The share of the size that fits each way; the smaller one scales both sides, and 1 keeps a
    // small window from growing. With 1280 by 720 usable, room is about 2.18 by 0.69, so 540 by
    // 960 becomes 373 by 662.
    const Vec2 room = Vec2(screen.w, screen.h) * kMostOfScreen / Vec2(size);
    return glm::round(Vec2(size) * std::min({1.0f, room.x, room.y}));
}

}  // namespace

GlWindow::GlWindow(const Settings& settings) {
    StartVideo(settings.hidden);
    if (!Open(settings, kSamples) && !Open(settings, 0)) {
        // Copied before the clean-up, whose SDL calls could replace the message. The destructor
        // does not run after a throw from here, so both steps of it are repeated.
        const std::string cause = SDL_GetError();
        Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("OpenGL ES 3 is not available: " + cause);
    }
    TuneForSoftwareDriver();
    SDL_GL_SetSwapInterval(settings.hidden ? 0 : 1);
}

GlWindow::~GlWindow() {
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL reads these attributes when it creates the window and the context, so each attempt sets them
// first and starts with a new window. If the window fails, the context stays null from Close and
// the result is false.
bool GlWindow::Open(const Settings& settings, int samples) {
    Close();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    const glm::ivec2 size = settings.hidden ? settings.size : FitToScreen(settings.size);
    const Uint32 flags =
        settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, SDL_WINDOW_OPENGL | flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    return context_ != nullptr;
}

void GlWindow::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

glm::ivec2 GlWindow::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    // A size of zero becomes 1, so that callers can divide by it.
    return glm::max(size, 1);
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
