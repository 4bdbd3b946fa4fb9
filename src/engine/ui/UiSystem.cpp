/*
 * Turns each frame's input events into calls on controls. A pointer that goes down is matched to
 * the control under it and remembered in the list of presses; moves then go to that control, or to
 * a scroller around it once the pointer has wandered far enough, and lifting the pointer releases
 * the control and may click it. A press leaves the list before its control hears of the release,
 * so the list can change while events are handled.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/ui/InputField.h"

namespace engine {

namespace {

constexpr float kDragThreshold = 24;  // layout pixels that a click may wander

// Searches depth first, the last child before the first and the children before their parent, so
// what lies on top is found first. A pointer outside the rectangle rules out the whole branch only
// if the object clips; otherwise a child that sticks out can still be hit.
SceneObject* Hit(SceneObject& object, const Placement& placement, Vec2 position) {
    const Influence influence = InfluenceOf(object);
    const std::optional<Vec2> local = placement.toScreen.Undo(position);
    const bool inside = local && placement.area.Contains(*local);
    if (!influence.clickable || (influence.clips && !inside)) return nullptr;

    const auto& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!Canvas::Shows(**child)) continue;
        if (SceneObject* hit = Hit(**child, PlaceChild(**child, placement), position)) return hit;
    }
    bool catches = false;
    if (inside) ForEachWidget(object, [&](const Widget& widget) { catches |= widget.CatchesPointer(); });
    return catches ? &object : nullptr;
}

// Climbs past controls that are not live, so a press on a disabled one goes to the next live
// control above it.
Control* ControlAround(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        Control* control = object->Get<Control>();
        if (control && control->IsLive()) return control;
    }
    return nullptr;
}

}  // namespace

UiSystem::UiSystem() {
    Schedule(Phase::Input, [this] { Dispatch(); });
    Schedule(Phase::Layout, [this] { layout.Send(); });
}

SceneObject* UiSystem::ObjectAt(Vec2 position) const {
    const std::vector<const Canvas*> canvases = Canvas::OnScreen();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (SceneObject* hit = Hit((*canvas)->Object(), (*canvas)->Place(), position)) return hit;
    }
    return nullptr;
}

Control* UiSystem::ControlAt(Vec2 position) const {
    return ControlAround(ObjectAt(position));
}

SceneObject* UiSystem::SelectedObject() const {
    return selected_ && selected_->IsActive() ? selected_.Get() : nullptr;
}

bool UiSystem::IsTyping() const {
    const InputField* field = SelectedObject() ? SelectedObject()->Get<InputField>() : nullptr;
    return field && field->IsEditing();
}

// The object's own control counts too, so a scroller finds itself. Move relies on this to hand a
// press over only once.
Control* UiSystem::ScrollerAround(const SceneObject* object) {
    Control* control = ControlAround(object);
    return !control || control->Scrolls() ? control : ScrollerAround(control->Object().Parent());
}

bool UiSystem::IsHeld(const Control& control) const {
    return std::ranges::any_of(presses_, [&](const Press& press) { return press.control.Get() == &control; });
}

void UiSystem::Dispatch() {
    clicksDropped_ = false;
    // Goes through a copy, since End erases from the list. Controls that died or were disabled
    // since the last frame lose their presses before new events arrive.
    for (const Press& press : std::vector(presses_)) {
        if (!press.control || !press.control->IsLive()) End(press.pointer);
    }
    for (const InputEvent& event : Input::Current().Events()) {
        switch (event.type) {
            using enum InputEvent::Type;
            case PointerDown: Begin(event); break;
            case PointerMove: Move(event); break;
            case PointerUp: Lift(event); break;
            case Wheel:
                if (Control* scroller = ScrollerAround(ObjectAt(event.position)))
                    scroller->OnWheel(event.wheel);
                break;
            case FocusLost:
                while (!presses_.empty()) End(presses_.back().pointer);
                break;
            default: break;
        }
    }
}

void UiSystem::Begin(const InputEvent& event) {
    // A pointer that goes down twice without being lifted first releases what it held.
    End(event.pointer);
    Control* control = ControlAt(event.position);
    selected_ = control ? &control->Object() : nullptr;
    // One control takes one pointer at a time; a second finger on it changes the selection but
    // starts no press.
    if (!control || IsHeld(*control)) return;
    // A finger on a cell stops its coasting list.
    if (Control* scroller = ScrollerAround(&control->Object())) scroller->OnWheel(0);
    presses_.push_back({event.pointer, event.position, control});
    control->OnPress(event.position);
}

void UiSystem::Move(const InputEvent& event) {
    const auto press = std::ranges::find(presses_, event.pointer, &Press::pointer);
    if (press == presses_.end() || !press->control) return;
    // The threshold follows the screen: at a scale of 2 the pointer may wander 48 screen pixels.
    if (glm::distance(event.position, press->start) > kDragThreshold * Canvas::ScreenScale()) {
        Control* scroller = ScrollerAround(&press->control->Object());
        if (scroller && !IsHeld(*scroller)) {
            press->control->OnRelease();
            press->control = scroller;
            // Starts from where the pointer went down, so the scroller also gets the distance
            // covered before the handover.
            scroller->OnPress(press->start);
        }
    }
    press->control->OnDrag(event.position);
}

void UiSystem::End(int pointer) {
    const auto press = std::ranges::find(presses_, pointer, &Press::pointer);
    if (press == presses_.end()) return;
    // Copied because the erase below destroys the press that holds it.
    const Handle<Control> control = press->control;
    presses_.erase(press);
    if (control) control->OnRelease();
}

void UiSystem::Lift(const InputEvent& event) {
    const auto press = std::ranges::find(presses_, event.pointer, &Press::pointer);
    if (press == presses_.end()) return;
    const Handle<Control> control = press->control;
    // The release comes before the click, and the handle is tested again below in case the release
    // did away with the control.
    End(event.pointer);
    // Asked anew, since a popup may have opened over it meanwhile.
    if (control && !clicksDropped_ && ControlAt(event.position) == control.Get()) control->OnClick();
}

}  // namespace engine
