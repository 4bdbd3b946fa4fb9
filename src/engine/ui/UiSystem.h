#pragma once

#include <vector>

#include "engine/scene/Signal.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"

namespace engine {

/// Hands the pointers' events to the controls of the screen canvases.
class UiSystem : public System {
public:
    static UiSystem& Current() { return World::Get<UiSystem>(); }

    UiSystem();

    /// The topmost object that catches a pointer at that screen pixel, or none.
    SceneObject* ObjectAt(Vec2 position) const;
    /// The control that a press there would go to, or none.
    Control* ControlAt(Vec2 position) const;
    /// The object of the control that was pressed last; none after a press on anything else.
    SceneObject* SelectedObject() const;
    /// An input field is waiting for text.
    bool IsTyping() const;

    /// No further click of this frame reaches its control, as when the screen is about to be replaced.
    void DropRemainingClicks() { clicksDropped_ = true; }

    /// Sent last in every frame, for widgets that place others.
    Signal<> layout;

private:
    struct Press {
        int pointer;
        Vec2 start;
        Handle<Control> control;
    };

    void Dispatch();
    void Begin(const InputEvent& event);
    void Move(const InputEvent& event);
    void End(int pointer);
    void Lift(const InputEvent& event);
    bool IsHeld(const Control& control) const;
    static Control* ScrollerAround(const SceneObject* object);

    std::vector<Press> presses_;
    Handle<SceneObject> selected_;
    bool clicksDropped_ = false;
};

}  // namespace engine
