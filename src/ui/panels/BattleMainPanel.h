#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

/// The screen of a run.
class BattleMainPanel : public engine::Panel {
public:
    // The run director writes these, and shows the parent of one bar or the other.
    engine::Handle<engine::Image> LevelSlider, bossHPSlider, bossIconImg;
    engine::Handle<engine::Text> bossNameText;

private:
    void OnInit() override;
};
