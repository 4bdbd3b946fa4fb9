#pragma once

#include <string>

#include "engine/scene/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Text;

/// One line of text that the player types after clicking it.
class InputField : public Control {
public:
    Signal<const std::string&> onValueChanged;
    /// Sent on Enter and on a press elsewhere.
    Signal<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    /// Tells the listeners when the text changes.
    void SetText(std::string text);
    bool IsEditing() const { return editing_; }

    void Describe(Fields& fields) override;

private:
    void Awake() override { Show(); }
    void Update() override;
    void OnClick() override;
    void EndEdit();
    void Show();

    std::string text_;
    Handle<Text> label_;
    bool editing_ = false;
};

}  // namespace engine
