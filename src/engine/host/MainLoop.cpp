/*
 * Drives the world in real time: each turn collects input, advances the world by the time since
 * the last turn, draws, and sleeps until the next frame is due. The loop ends when the window is
 * told to quit or the world sets an exit code.
 */
#include "engine/host/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/host/WindowInput.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kUsualRefreshRate = 60;
constexpr int kHighestFrameRate = 240;
// A little under the display's period, so that where swapping waits for the display, it sets the pace.
constexpr double kPaceMargin = 0.95;
// A suspended process must not come back to find every real-time timer over.
constexpr Seconds kLongestGap{0.25};

Seconds ShortestFrame(const GlWindow& window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.Native()), &mode);
    // The mode starts as zeros, so an unknown rate falls back to 60, which gives 15.8 ms a frame.
    // A 500 Hz display is held to 240.
    const int rate =
        mode.refresh_rate > 0 ? std::min(mode.refresh_rate, kHighestFrameRate) : kUsualRefreshRate;
    return Seconds(kPaceMargin / rate);
}

bool IsVisible(const GlWindow& window) {
    return !(SDL_GetWindowFlags(window.Native()) & SDL_WINDOW_MINIMIZED);
}

}  // namespace

int RunInWindow(World& world, GlWindow& window) {
    Renderer renderer(window);
    WindowInput input(window);
    auto previous = SteadyClock::now();
    while (!input.QuitRequested()) {
        const auto now = SteadyClock::now();
        input.AcceptText(UiSystem::Current().IsTyping());
        const auto& events = input.Poll();
        world.screenSize = window.DrawableSize();
        world.Frame(std::min<Seconds>(now - previous, kLongestGap).count(), events);
        previous = now;
        if (world.ExitCode()) break;
        // A minimized window is not drawn, but its world runs on.
        if (IsVisible(window)) {
            renderer.Draw();
            window.Swap();
        }
        // Counted from the frame's start, so the time spent working is part of the pause.
        std::this_thread::sleep_until(now + ShortestFrame(window));
    }
    return world.ExitCode().value_or(EXIT_SUCCESS);
}

}  // namespace engine
