#pragma once

#include <bitset>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Maths.h"

namespace engine {

enum class Key { None, W, A, S, D, Q, Up, Left, Down, Right, F1, Enter, Backspace, Count };

/// Fingers have ids from 0 up; the mouse with its primary button is one more pointer.
inline constexpr int kMousePointer = -1;

/// One thing the player did. Positions are pixels from the screen's bottom-left corner.
struct InputEvent {
    /// FocusLost lets go of every pointer and key, and clicks nothing.
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, FocusLost };

    Type type;
    Vec2 position{0};
    int pointer = kMousePointer;
    float wheel = 0;  // notches, positive away from the player
    Key key = Key::None;
    std::string text;
};

/// A pointer that is down, or was let go in this frame.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int pointer;
    Vec2 position;
    Phase phase;
};

/// What the player is doing in this frame.
class Input {
public:
    /// The running world's input.
    static const Input& Current();

    /// This frame's events in order.
    const std::vector<InputEvent>& Events() const { return events_; }
    /// The held mouse counts as a finger, so that touch controls work at a desk.
    const std::vector<Touch>& Touches() const { return touches_; }

    bool IsHeld(Key key) const { return held_[static_cast<size_t>(key)]; }
    bool WentDown(Key key) const;
    /// WASD and the arrows: x right and y up, each -1, 0 or 1.
    Vec2 KeyAxes() const;

    bool IsMouseHeld() const;
    /// The mouse's movement in this frame, a unit to ten pixels.
    Vec2 MouseAxes() const { return mouseAxes_; }
    /// The wheel's movement in this frame, a unit to ten notches.
    float WheelAxis() const { return wheelAxis_; }

    void BeginFrame(std::span<const InputEvent> events);

private:
    void Apply(const InputEvent& event);
    void ApplyPointer(const InputEvent& event);

    std::vector<InputEvent> events_;
    std::vector<Touch> touches_;
    std::bitset<static_cast<size_t>(Key::Count)> held_;
    Vec2 mousePosition_{0};
    Vec2 mouseAxes_{0};
    float wheelAxis_ = 0;
};

}  // namespace engine
