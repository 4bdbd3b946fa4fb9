/*
 * Turns each frame's events into state that can be polled: held keys, touches, and mouse and wheel
 * axes. BeginFrame first ages what the last frame left, then applies the new events in order, so
 * the queries answer for the current frame. The mouse is tracked as a pointer like the others, but
 * its moves also add up in an axis, pressed or not.
 */
#include "engine/scene/Input.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {
namespace {

// A mouse move of 30 units adds 3 to its axis.
constexpr float kAxisScale = 0.1f;

}  // namespace

const Input& Input::Current() {
    return World::Current().GetInput();
}

// Looks through the events instead of held_, so a key pressed and released within one frame still
// counts.
bool Input::WentDown(Key key) const {
    return std::ranges::any_of(events_, [key](const InputEvent& event) {
        return event.type == InputEvent::Type::KeyDown && event.key == key;
    });
}

Vec2 Input::KeyAxes() const {
    // Two held keys for one direction count once, and opposite directions cancel out.
    const auto either = [this](Key a, Key b) { return IsHeld(a) || IsHeld(b) ? 1.0f : 0.0f; };
    return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
            either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

bool Input::IsMouseHeld() const {
    return std::ranges::any_of(touches_, [](const Touch& touch) {
        return touch.pointer == kMousePointer && touch.phase != Touch::Phase::Ended;
    });
}

void Input::BeginFrame(std::span<const InputEvent> events) {
    // An ended touch stays until the next frame begins, so that its release can be seen.
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : touches_) touch.phase = Touch::Phase::Stationary;
    mouseAxes_ = Vec2(0);
    wheelAxis_ = 0;
    events_.assign(events.begin(), events.end());
    for (const InputEvent& event : events_) Apply(event);
}

void Input::Apply(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.type) {
        case KeyDown:
        case KeyUp: held_[static_cast<size_t>(event.key)] = event.type == KeyDown; break;
        case Wheel: wheelAxis_ += event.wheel * kAxisScale; break;
        case Text: break;
        case FocusLost:
            // Releases that happen without focus may not be reported, so everything held ends now.
            held_.reset();
            for (Touch& touch : touches_) touch.phase = Touch::Phase::Ended;
            break;
        default: ApplyPointer(event);
    }
}

void Input::ApplyPointer(const InputEvent& event) {
    using enum InputEvent::Type;
    if (event.pointer == kMousePointer) {
        if (event.type == PointerMove) mouseAxes_ += (event.position - mousePosition_) * kAxisScale;
        mousePosition_ = event.position;
    }
    if (event.type == PointerDown) {
        // Keeps one touch for each pointer, even when the last one ended in this same frame.
        std::erase_if(touches_, [&](const Touch& touch) { return touch.pointer == event.pointer; });
        touches_.push_back({event.pointer, event.position, Touch::Phase::Began});
        return;
    }
    const auto touch = std::ranges::find(touches_, event.pointer, &Touch::pointer);
    if (touch == touches_.end() || touch->phase == Touch::Phase::Ended) return;
    touch->position = event.position;
    if (event.type == PointerUp) {
        touch->phase = Touch::Phase::Ended;
    } else if (touch->phase != Touch::Phase::Began) {
        // A touch that began in this frame stays Began though it moves, so its start is not
        // hidden.
        touch->phase = Touch::Phase::Moved;
    }
}

}  // namespace engine
