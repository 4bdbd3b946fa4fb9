#pragma once

#include <vector>

#include "engine/scene/Signal.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"

namespace engine {

/// Knows the live canvases and hands the pointers' events to their controls.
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

    /// No further click of this frame reaches its control, as when the screen is about to be replaced.
    void DropRemainingClicks() { clicksDropped_ = true; }

    /// From the bottom one to the top one.
    std::vector<const Canvas*> ScreenCanvases() const;
    const std::vector<Handle<Canvas>>& WorldCanvases() const { return worldCanvases_; }

    /// Sent last in every frame, for widgets that place others.
    Signal<> layout;

private:
    friend class Canvas;

    struct Press {
        int pointer;
        Vec2 start;
        Handle<Control> control;
    };

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    void Dispatch();
    void Begin(const InputEvent& event);
    void Move(const InputEvent& event);
    void End(int pointer);
    void Lift(const InputEvent& event);
    bool IsHeld(const Control& control) const;
    static Control* ScrollerAround(const SceneObject* object);

    std::vector<Handle<Canvas>> screenCanvases_, worldCanvases_;
    std::vector<Press> presses_;
    Handle<SceneObject> selected_;
    bool clicksDropped_ = false;
};

}  // namespace engine
