#pragma once

#include "ui/panels/ClosablePanel.h"

/// A popup over the HUD.
class RunPopup : public ClosablePanel {
protected:
    void OnInit() override { BindCloseButtons("Ani/Back/Button_Close2"); }
};

/// A popup that holds the run still while it is open.
class PausingPopup : public RunPopup {
protected:
    void OnOpen() override;
    void OnClose() override;
};
