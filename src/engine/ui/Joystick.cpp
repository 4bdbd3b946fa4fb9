/*
 * Turns a finger's drag, or the direction keys, into a vector at most 1 long and moves the knob to
 * match. A press moves the ring under the finger, drags measure from there, and release puts the
 * ring back at the place that Awake noted.
 */
#include "engine/ui/Joystick.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_COMPONENT(Joystick);

namespace {

constexpr float kDeadZone = 0.1f;  // the part of the radius that counts as no deflection

Vec2 AtMostUnit(Vec2 v) {
    return ClampLength({v, 0}, 1);
}

}  // namespace

void Joystick::Describe(Fields& fields) {
    fields("radius", radius);
    fields.Require("ring", ring_);
    fields.Require("knob", knob_);
    if (radius <= 0) fields.Fail("\"radius\" must be above 0");
}

Vec2 Joystick::Direction() const {
    // A finger within the dead zone leaves the say to the keys.
    if (glm::length(deflection_) > kDeadZone) return deflection_;
    return IsLive() ? AtMostUnit(Input::Current().KeyAxes()) : Vec2(0);
}

void Joystick::Awake() {
    rest_ = ring_->AnchoredPosition();
}

void Joystick::LateUpdate() {
    knob_->SetAnchoredPosition(Direction() * radius);
}

void Joystick::OnPress(Vec2 position) {
    origin_ = position;
    const Vec2 away = (position - ScreenArea(ring_->Object()).Centre()) / Canvas::ScreenScale();
    ring_->SetAnchoredPosition(ring_->AnchoredPosition() + away);
}

void Joystick::OnDrag(Vec2 position) {
    // With radius 110 and screen scale 2, a drag of 110 pixels gives 0.5.
    deflection_ = AtMostUnit((position - origin_) / (radius * Canvas::ScreenScale()));
}

void Joystick::OnRelease() {
    deflection_ = Vec2(0);
    ring_->SetAnchoredPosition(rest_);
}

}  // namespace engine
