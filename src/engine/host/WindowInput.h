#pragma once

#include <vector>

#include "engine/scene/Input.h"

union SDL_Event;

namespace engine {

class GlWindow;

/// Turns a window's mouse, touch and key events into the engine's.
class WindowInput {
public:
    explicit WindowInput(const GlWindow& window) : window_(window) {}

    /// Text arrives only while this is on: an input method would otherwise take the letter keys for itself.
    void AcceptText(bool accept);
    /// What has happened since the last call.
    const std::vector<InputEvent>& Poll();
    /// The window was closed, or the process got SIGINT or SIGTERM.
    bool QuitRequested() const { return quitRequested_; }

private:
    void Translate(const SDL_Event& event);
    void AddMouse(InputEvent::Type type, int x, int y);
    void AddFinger(InputEvent::Type type, const SDL_Event& event);
    Vec2 ToPixels(const Vec2& shareFromTopLeft) const;

    const GlWindow& window_;
    std::vector<InputEvent> events_;
    Vec2 mouse_{0};
    bool quitRequested_ = false;
};

}  // namespace engine
