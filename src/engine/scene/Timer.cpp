/*
 * Keeps callbacks in two lists of one system and walks each list once a frame, firing timers when
 * they are due and routines every time. A state without an owner is over, be it finished,
 * cancelled or orphaned, and the walk drops it at its end. A Timer holds its state weakly, so its
 * methods do nothing once the state is gone.
 */
#include "engine/scene/Timer.h"

#include <algorithm>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

struct Timer::State {
    Owner owner;  // none once the timer is over
    Action action;
    Clock clock = Clock::Game;
    bool repeats = true;
    double duration = 0;
    // Reads clock, so it must stay declared after it.
    double start = Time::Now(clock);
};

namespace {

using TimerList = std::vector<std::shared_ptr<Timer::State>>;

/// Holds the world's timers and routines.
class Scheduler : public System {
public:
    Scheduler() {
        Schedule(Phase::Timers, [this] { Walk(timers, FireIfDue); });
        Schedule(Phase::Routines, [this] { Walk(routines, Fire); });
    }

    TimerList timers, routines;

private:
    static void Walk(TimerList& list, void (*visit)(Timer::State&)) {
        // By index: a callback may add entries, which wait for the next frame.
        for (size_t i = 0, count = list.size(); i < count; ++i) {
            // An earlier callback in this walk may have cancelled this entry. The state lives on
            // the heap, so the reference outlasts a growing list.
            if (list[i]->owner) visit(*list[i]);
        }
        std::erase_if(list, [](const auto& state) { return !state->owner; });
    }

    static void Fire(Timer::State& state) { Guard(state.owner, state.action); }

    // With a period of 1 due at 5.0, a frame at 5.3 counts on from 5.0, but one at 6.2 starts
    // afresh from 6.2.
    static void FireIfDue(Timer::State& state) {
        const double now = Time::Now(state.clock);
        const double due = state.start + state.duration;
        if (now < due - Time::kRounding) return;
        // Copied because Guard still needs the owner after a one-shot timer gives it up. That
        // happens before the action, which therefore sees IsRunning as false.
        const Owner owner = state.owner;
        if (!state.repeats) state.owner = nullptr;
        // A period shorter than a frame must not build up a debt to be paid during a pause.
        state.start = now - due < state.duration ? due : now;
        Guard(owner, state.action);
    }
};

std::weak_ptr<Timer::State> Add(TimerList Scheduler::*list, Timer::State state) {
    return (World::Get<Scheduler>().*list).emplace_back(std::make_shared<Timer::State>(std::move(state)));
}

}  // namespace

Timer Timer::After(Owner owner, float seconds, Action action, Clock clock) {
    return Timer(Add(&Scheduler::timers, {owner, std::move(action), clock, false, seconds}));
}

Timer Timer::Every(Owner owner, float seconds, Action action, Clock clock) {
    return Timer(Add(&Scheduler::timers, {owner, std::move(action), clock, true, seconds}));
}

Timer Timer::EachFrame(Owner owner, Action action) {
    return Timer(Add(&Scheduler::routines, {owner, std::move(action)}));
}

bool Timer::IsRunning() const {
    const auto state = state_.lock();
    return state && state->owner;
}

void Timer::Cancel() {
    if (const auto state = state_.lock()) state->owner = nullptr;
}

void Timer::SetDuration(float seconds) {
    if (const auto state = state_.lock()) state->duration = seconds;
}

}  // namespace engine
