/*
 * Shows the miner's life and speeds as they stand when the popup opens.
 */
#include "ui/panels/RoleInfoPanel.h"

#include "dungeon/player/AttackDataManager.h"
#include "ui/common/UIExtension.h"

void RoleInfoPanel::OnInit() {
    // Binds the close button, which this override would otherwise leave unbound.
    RunPopup::OnInit();
    Bind(Text_Hp, "Ani/Back/Life/Text_Hp");
    Bind(Text_MineSpeed, "Ani/Back/DigSpeed/Text_MineSpeed");
    Bind(Text_MoveSpeed, "Ani/Back/RunSpeed/Text_MoveSpeed");
}

void RoleInfoPanel::OnOpen() {
    const PlayerProperty& stats = *AttackDataManager::Instance().playerProperty;
    UIExtension::SetText(Text_Hp, fmt::format("{0}/{1}", stats.HP, stats.MaxHP));
    UIExtension::SetText(Text_MineSpeed, stats.MingingSpped);
    UIExtension::SetText(Text_MoveSpeed, stats.MoveSpeed);
    // The base class pauses the run; without this call it would go on behind the popup.
    PausingPopup::OnOpen();
}
