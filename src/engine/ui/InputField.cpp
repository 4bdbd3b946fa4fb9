/*
 * Appends typed text to a string while the field is being edited and mirrors it in a label. A
 * click starts the editing; Update ends it on Enter or once another object is selected.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_COMPONENT(InputField);

namespace {

std::string WithoutLastLetter(const std::string& utf8) {
    // Bytes of the form 10xxxxxx continue a code point, so the loop steps back to its first byte;
    // an empty string stays empty.
    size_t end = utf8.size();
    while (end > 0 && (utf8[--end] & 0xc0) == 0x80) continue;
    return utf8.substr(0, end);
}

}  // namespace

void InputField::Describe(Fields& fields) {
    fields("text", text_);
    fields.Require("label", label_);
}

void InputField::SetText(std::string text) {
    if (text == text_) return;
    text_ = text;
    Show();
    // Sends the local copy, since a listener may call SetText and change text_.
    onValueChanged.Send(text);
}

void InputField::OnClick() {
    editing_ = true;
    Show();
}

void InputField::Update() {
    if (editing_ && UiSystem::Current().SelectedObject() != &Object()) EndEdit();
    for (const InputEvent& event : Input::Current().Events()) {
        // Asked for each event, so that text after Enter in the same frame is dropped.
        if (!editing_) return;
        if (event.type == InputEvent::Type::Text) SetText(text_ + event.text);
        if (event.type != InputEvent::Type::KeyDown) continue;
        if (event.key == Key::Backspace) SetText(WithoutLastLetter(text_));
        if (event.key == Key::Enter) EndEdit();
    }
}

void InputField::EndEdit() {
    editing_ = false;
    Show();
    onEndEdit.Send(std::string(text_));
}

void InputField::Show() {
    if (label_) label_->text = editing_ ? text_ + "|" : text_;
}

}  // namespace engine
