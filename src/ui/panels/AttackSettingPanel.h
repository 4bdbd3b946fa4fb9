#pragma once

#include "ui/panels/RunPopup.h"

/// The pause menu: go on, restart or give up.
class AttackSettingPanel : public PausingPopup {
private:
    void OnInit() override;
    void Dismiss() override;

    static void Quit();

    engine::Handle<engine::Button> Button_Start, Button_ReStart, Button_Quit;
};
