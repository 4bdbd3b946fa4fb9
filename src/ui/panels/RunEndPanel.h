#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

class Dunegno;

/// What the win and lose panels share: the run that has ended, and the way home.
class RunEndPanel : public engine::Panel {
protected:
    static constexpr const char* RewardItemPath = "RewardItem";

    void OnInit() override;
    static void GoHome();

    engine::Handle<Dunegno> level_;  // none once the player has left or restarted it
    engine::Handle<engine::Button> Button_Close, Button_Exit;
};
