/*
 * Keeps the switch's value, its mark object and its listeners in step: a change first updates the
 * mark, then goes to the listeners, and an equal value does nothing.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/ComponentType.h"

namespace engine {

ENGINE_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    Pressable::Describe(fields);
    fields("on", on_);
    fields("mark", mark_);
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    ShowMark();
    onValueChanged.Send(on);
}

void Toggle::OnClick() {
    if (interactable) SetOn(!on_);
}

void Toggle::ShowMark() {
    if (mark_) mark_->SetActive(on_);
}

}  // namespace engine
