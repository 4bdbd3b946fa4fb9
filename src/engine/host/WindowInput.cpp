/*
 * Collects SDL's events, once per Poll, into a list of engine events. Mouse and finger positions
 * both become shares of the window first and then pixels of the drawable area, with y pointing up.
 * The last mouse position is kept between calls, for events that come without one.
 */
#include "engine/host/WindowInput.h"

#include <SDL.h>

#include <limits>

#include "engine/render/GlWindow.h"

namespace engine {
namespace {

using enum InputEvent::Type;

// By place on the keyboard, so that WASD is the same cluster in every layout.
Key ToKey(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_Q: return Key::Q;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_F1: return Key::F1;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        default: return Key::None;
    }
}

}  // namespace

void WindowInput::AcceptText(bool accept) {
    // SDL is called only when the state changes, as the main loop asks for this in every frame.
    if (accept == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    accept ? SDL_StartTextInput() : SDL_StopTextInput();
}

// The returned list is reused, so its contents last only until the next call.
const std::vector<InputEvent>& WindowInput::Poll() {
    events_.clear();
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
    return events_;
}

void WindowInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quitRequested_ = true; break;
        case SDL_WINDOWEVENT:
            // A button that is let go over another window is never heard of.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events_.push_back({.type = FocusLost});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports the first finger as a mouse.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            AddMouse(event.type == SDL_MOUSEBUTTONDOWN ? PointerDown : PointerUp, event.button.x,
                     event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                AddMouse(PointerMove, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL:
            // Takes the position from the last mouse event that was passed on.
            events_.push_back({.type = Wheel, .position = mouse_, .wheel = event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN: AddFinger(PointerDown, event); break;
        case SDL_FINGERMOTION: AddFinger(PointerMove, event); break;
        case SDL_FINGERUP: AddFinger(PointerUp, event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats are dropped, so a key that is held down gives one KeyDown until it is let
            // go.
            if (const Key key = ToKey(event.key.keysym.scancode); key != Key::None && !event.key.repeat) {
                events_.push_back({.type = event.type == SDL_KEYDOWN ? KeyDown : KeyUp, .key = key});
            }
            break;
        case SDL_TEXTINPUT: events_.push_back({.type = Text, .text = event.text.text}); break;
    }
}

void WindowInput::AddMouse(InputEvent::Type type, int x, int y) {
    glm::ivec2 points;
    SDL_GetWindowSize(window_.Native(), &points.x, &points.y);
    // SDL counts the mouse in window units, which can be larger than pixels. In a window of 800 by
    // 600 with 1600 by 1200 pixels, (200, 150) is the share (0.25, 0.25) and ends up at (400,
    // 900). The lower limit of 1 avoids dividing by zero.
    mouse_ = ToPixels(Vec2(x, y) / Vec2(glm::max(points, 1)));
    events_.push_back({type, mouse_});
}

void WindowInput::AddFinger(InputEvent::Type type, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad moves the mouse; its fingers are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the pointer number is never
    // negative.
    const int pointer = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
    // Finger positions already come as shares of the window, so they need no division.
    events_.push_back({type, ToPixels({finger.x, finger.y}), pointer});
}

Vec2 WindowInput::ToPixels(const Vec2& shareFromTopLeft) const {
    return Vec2(shareFromTopLeft.x, 1 - shareFromTopLeft.y) * Vec2(window_.DrawableSize());
}

}  // namespace engine
