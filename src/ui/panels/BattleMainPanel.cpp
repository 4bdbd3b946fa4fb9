#include "ui/panels/BattleMainPanel.h"

void BattleMainPanel::OnInit() {
    Bind(LevelSlider, "TopBar/Level/LevelProgress");
    Bind(bossHPSlider, "TopBar/BOSS/BOSS_Hp");
    Bind(bossNameText, "TopBar/BOSS/Text");
    Bind(bossIconImg, "TopBar/BOSS/BossImg");
}
