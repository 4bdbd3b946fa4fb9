#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

/// The memorial's screen: the way to the offerings and the way home.
class DeadDayMainPanel : public engine::Panel {
    void OnInit() override;

    engine::Handle<engine::Button> Button_GiveFlower, Button_Quit;
};
