#pragma once

#include "engine/ui/Text.h"
#include "ui/panels/RunPopup.h"

/// Shows the miner's life and speeds.
class RoleInfoPanel : public PausingPopup {
private:
    void OnInit() override;
    void OnOpen() override;

    engine::Handle<engine::Text> Text_Hp, Text_MineSpeed, Text_MoveSpeed;
};
