#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

/// The banner that names the layer and its task, and then starts the run.
class LevelTaskPop : public engine::Panel {
private:
    static constexpr float kShowTime = 3;  // seconds of real time

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override { _timer.Cancel(); }

    void StartRun();

    engine::Timer _timer;
    engine::Handle<engine::Text> Text_LevelNumber, Text_LevelTask;
    engine::Handle<engine::Image> Image_Icon;
};
