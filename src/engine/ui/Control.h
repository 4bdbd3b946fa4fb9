#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A widget that the player works with a pointer, one pointer at a time. It gets the presses on its own
/// rectangle and on whatever blocks below it in the tree. Positions are screen pixels.
class Control : public Widget {
public:
    bool CatchesPointer() const override { return true; }

protected:
    friend class UiSystem;

    virtual void OnPress(Vec2) {}
    virtual void OnDrag(Vec2) {}
    /// Ends every press, also one that is taken away.
    virtual void OnRelease() {}
    /// After the release of a press that ended on this control.
    virtual void OnClick() {}
    /// Whether it gets the wheel, and takes over drags that begin on controls inside it.
    virtual bool Scrolls() const { return false; }
    virtual void OnWheel(float /*notches*/) {}
};

/// A control that dips while it is held and greys while it is not interactable.
class Pressable : public Control {
public:
    /// Off, it ignores clicks but still keeps them from what lies under it.
    bool interactable = true;
    /// Off, it looks the same when held.
    bool dips = true;

    bool IsHeld() const { return held_; }

    void Exert(Influence& influence) const override;
    void Describe(Fields& fields) override;

private:
    void OnPress(Vec2) override { held_ = true; }
    void OnRelease() override { held_ = false; }

    bool held_ = false;
};

}  // namespace engine
