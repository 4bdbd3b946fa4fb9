#pragma once

#include <functional>
#include <vector>

#include "engine/scene/World.h"

/// Runs the current world on a virtual clock and plays the player's part.
class FrameDriver {
public:
    /// One fixed step to a frame, at time scale 1.
    static constexpr double kFrame = 0.02;

    void RunFrames(int count = 1);
    /// Seconds of real time.
    void RunFor(double seconds);
    /// False when `done` still does not hold after that many real seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double seconds = 10);

    /// Queues an event for the next frame.
    void Send(engine::InputEvent event) { events_.push_back(std::move(event)); }

    // Each of these sends its event and runs a frame. Positions are pixels from the bottom left.
    void Press(engine::Vec2 position, int pointer = engine::kMousePointer);
    void MoveTo(engine::Vec2 position, int pointer = engine::kMousePointer);
    void Release(engine::Vec2 position, int pointer = engine::kMousePointer);
    void HoldKey(engine::Key key);
    void ReleaseKey(engine::Key key);

    /// Presses and lets go, over two frames.
    void ClickAt(engine::Vec2 position);

private:
    void SendNow(engine::InputEvent event);

    std::vector<engine::InputEvent> events_;
};
