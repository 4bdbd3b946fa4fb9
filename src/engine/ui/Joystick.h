#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Rect.h"

namespace engine {

/// An on-screen stick whose ring floats to wherever a finger lands in the object's rectangle. The
/// direction keys deflect it too.
class Joystick : public Control {
public:
    /// Layout pixels from the centre to full deflection.
    float radius = 110;

    /// x right and y up, at most 1 long.
    Vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void LateUpdate() override;
    void OnPress(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnRelease() override;

    Handle<Rect> ring_, knob_;
    Vec2 rest_{0};        // the ring's anchored position while no finger is down
    Vec2 origin_{0};      // where the finger landed, in screen pixels
    Vec2 deflection_{0};  // by the finger
};

}  // namespace engine
