#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/RunPopup.h"

/// Shows the level's task and its flower while the run goes on.
class LevelTaskDesPop : public RunPopup {
private:
    void OnInit() override;
    void OnOpen() override;

    engine::Handle<engine::Image> Image_TaskIcon;
    engine::Handle<engine::Text> Text_ItemDes, Text_LevelNumber, Text_LevelTask;
};
