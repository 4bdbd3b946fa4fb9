/*
 * Lets the player mark a region and confirm it. The mark is held in SelectAreaCfgId, starts from
 * the saved region on opening, and reaches RankManager only through Confirm. The RankAreaSelect
 * event then replaces this panel with the ranking.
 */
#include "ui/panels/RankSelectAreaPanel.h"

#include "app/framework/EventMgr.h"
#include "assets/ResLoaderManager.h"
#include "data/config/ConfigManager.h"
#include "data/progression/RankManager.h"
#include "engine/core/Log.h"
#include "engine/ui/PanelManager.h"
#include "ui/cells/RankSelectItem.h"
#include "ui/panels/RankListPanel.h"

using namespace engine;

namespace {

const std::vector<cfg::RankList>& Regions() {
    return ConfigManager::Tab().RankListConfig.DataList();
}

}  // namespace

void RankSelectAreaPanel::OnInit() {
    Bind(Tran_SkinShopScrollView, "Panel/Tran_SkinShopScrollView");
    Bind(Button_Confirm, "Panel/Button_Confirm");
    AreaScrollView = Tran_SkinShopScrollView->Require<ListView>();
    AreaScrollView->SetCellTemplate(LoadAsset<Template>("RankSelectItem"));
    AreaScrollView->SetRenderer(this, [this](int index, SceneObject& cell) {
        // The cell is given the panel as well as the region, which lets it reach the current mark
        // and SelectAreaItem.
        cell.Require<RankSelectItem>().Init(Regions().at(index).ID, this);
    });
    BindCloseButtons();
    Button_Confirm->onClick.Add(this, [this] { Confirm(); });
    EventMgr::AddEvent(EventEnum::RankAreaSelect, {this, &RankSelectAreaPanel::OnRankAreaSelect});
}

void RankSelectAreaPanel::OnOpen() {
    SelectAreaItem(RankManager::Instance().RankInfo->SelectAreaId);
}

void RankSelectAreaPanel::OnClose() {
    EventMgr::RemoveEvent(EventEnum::RankAreaSelect, {this, &RankSelectAreaPanel::OnRankAreaSelect});
}

void RankSelectAreaPanel::SelectAreaItem(int itemId) {
    SelectAreaCfgId = itemId;
    Refresh();
}

// Setting the count again, though it has not changed, has the rows redrawn after the mark moves.
// The confirm button follows the mark too.
void RankSelectAreaPanel::Refresh() {
    AreaScrollView->SetItemCount(static_cast<int>(Regions().size()));
    Button_Confirm->interactable = SelectAreaCfgId != RankInfo::kNoArea;
}

void RankSelectAreaPanel::Confirm() {
    // The button is already disabled in this state, so getting here means that the two conditions
    // have drifted apart.
    if (SelectAreaCfgId == RankInfo::kNoArea) return Log::Error("逻辑错误,未选中区域时确定按钮不可点击");
    RankManager::Instance().SelectRankArea(SelectAreaCfgId);
}

void RankSelectAreaPanel::OnRankAreaSelect() {
    CloseSelf();
    PanelManager::Open<RankListPanel>();
}
