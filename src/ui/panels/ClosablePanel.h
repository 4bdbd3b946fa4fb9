#pragma once

#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

/// A panel that the player closes by the cross on its frame or by a click beside the frame.
class ClosablePanel : public engine::Panel {
protected:
    void BindCloseButtons(std::string_view crossPath = "Panel/Button_Close2") {
        Bind(Button_Close, "Button_Close");
        Bind(Button_Close2, crossPath);
        for (const auto& button : {Button_Close, Button_Close2}) {
            button->onClick.Add(this, [this] { Dismiss(); });
        }
    }
    /// What both of those clicks do.
    virtual void Dismiss() { CloseSelf(); }

private:
    engine::Handle<engine::Button> Button_Close, Button_Close2;
};
