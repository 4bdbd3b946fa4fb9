#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

/// A popup over the HUD, which its cross and a click beside it close.
class RunPopup : public engine::Panel {
protected:
    void OnInit() override;
    /// What both of those clicks do.
    virtual void Dismiss() { CloseSelf(); }

private:
    engine::Handle<engine::Button> Button_Close, Button_Close2;
};

/// A popup that holds the run still while it is open.
class PausingPopup : public RunPopup {
protected:
    void OnOpen() override;
    void OnClose() override;
};
