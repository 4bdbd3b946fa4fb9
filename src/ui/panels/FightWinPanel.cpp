/*
 * Lists what the run brought, as one reward cell each for gold, diamonds and the level's flower.
 * The amounts are read once, at init, and an amount of 0 still gets its cell.
 */
#include "ui/panels/FightWinPanel.h"

#include "app/framework/SysDefine.h"
#include "assets/ResLoaderManager.h"
#include "data/config/ConfigManager.h"
#include "dungeon/state/Dunegno.h"
#include "engine/scene/Template.h"
#include "ui/cells/RewardItem.h"
#include "ui/common/UIExtension.h"

using namespace engine;

void FightWinPanel::OnInit() {
    RunEndPanel::OnInit();
    Bind(Tran__RewardItem, "Ani/Reward/Tran__RewardItem");
    UIExtension::AddListener(Button_Close, this, GoHome);

    CreateRewardItem().Init(SysDefine::PATH_GLOD_ICON, level_->Glod);
    CreateRewardItem().Init(SysDefine::PATH_DIAMOND_ICON, level_->Diamond);
    const cfg::Item& flower = ConfigManager::Tab().ItemConfig[level_->NeedFlowerID];
    CreateRewardItem().Init(flower.ItemIcon, level_->FlowerNum);
}

// Each call adds another cell under Tran__RewardItem and returns it unfilled, so the caller has to
// Init it.
RewardItem& FightWinPanel::CreateRewardItem() {
    return Instantiate(LoadAsset<Template>(RewardItemPath), Tran__RewardItem.Get()).Require<RewardItem>();
}
