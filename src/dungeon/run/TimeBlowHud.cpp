/*
 * Shows the run's progress and the boss's life on two bars of the battle panel, one at a time.
 * TakeHud has to come first, as the other methods reach the panel through the handle that it
 * stores. The boss bar is also read back: a fill of exactly 0 is what the win check takes for a
 * beaten boss.
 */
#include "assets/ResLoaderManager.h"
#include "data/config/Records.h"
#include "dungeon/run/TimeBlow.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "ui/panels/BattleMainPanel.h"

using namespace engine;

void TimeBlow::TakeHud() {
    BattleMainPanel = PanelManager::Get<::BattleMainPanel>();
}

void TimeBlow::ShowProgress(float share) {
    BattleMainPanel->LevelSlider->SetFillAmount(share);
}

void TimeBlow::ShowBossGroup(bool shown) {
    // Switches the parents, so whatever is grouped with a bar comes and goes with it.
    BattleMainPanel->LevelSlider->Object().Parent()->SetActive(!shown);
    BattleMainPanel->bossHPSlider->Object().Parent()->SetActive(shown);
}

void TimeBlow::IntroduceBoss(const cfg::Monster& boss) {
    // The bar may still be empty from the boss before, and an empty bar wins the level.
    ShowBossLife(1);
    ShowBossGroup(true);
    BattleMainPanel->bossNameText->text = "击败" + boss.MonsterName;
    BattleMainPanel->bossIconImg->sprite = LoadSprite(boss.MonsterImg);
}

void TimeBlow::ShowBossLife(float share) {
    BattleMainPanel->bossHPSlider->SetFillAmount(share);
}

bool TimeBlow::IsBossBarEmpty() const {
    return BattleMainPanel->bossHPSlider->FillAmount() == 0;
}
