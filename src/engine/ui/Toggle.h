#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

/// A switch that each click flips.
class Toggle : public Pressable {
public:
    Signal<bool> onValueChanged;

    bool IsOn() const { return on_; }
    /// Tells the listeners when the value changes.
    void SetOn(bool on);

    void Describe(Fields& fields) override;

private:
    void Awake() override { ShowMark(); }
    void OnClick() override;
    void ShowMark();

    bool on_ = false;
    Handle<SceneObject> mark_;  // active while it is on
};

}  // namespace engine
