#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/scene/Time.h"

namespace engine {

using Action = std::function<void()>;

/// A callback waiting on a clock. It runs until it is done or cancelled or its owner goes; the Timer
/// itself need not be kept. Timers due in one frame fire in creation order, each at most once.
class Timer {
public:
    Timer() = default;

    static Timer After(Owner owner, float seconds, Action action, Clock clock = Clock::Game);
    /// First fires after one period, and does not drift.
    static Timer Every(Owner owner, float seconds, Action action, Clock clock = Clock::Game);
    /// Runs once a frame after the timers, also while the game is paused.
    static Timer EachFrame(Owner owner, Action action);

    bool IsRunning() const;
    void Cancel();
    /// Changes the length of the current wait, counted from its start, and of the later ones.
    void SetDuration(float seconds);

    struct State;

private:
    explicit Timer(std::weak_ptr<State> state) : state_(std::move(state)) {}

    std::weak_ptr<State> state_;
};

}  // namespace engine
