/*
 * Fills the ranking list and the fixed row for the player's own region. The list follows the order
 * of RankValueDic, read afresh from RankManager on each use, so nothing is cached here. Opening
 * the panel calls Refresh, which sets the row count and then the own row.
 */
#include "ui/panels/RankListPanel.h"

#include "assets/ResLoaderManager.h"
#include "data/config/ConfigManager.h"
#include "data/progression/RankManager.h"
#include "ui/cells/RankListItem.h"
#include "ui/common/UIExtension.h"

using namespace engine;

namespace {

const OrderedMap<int>& Ranking() {
    return RankManager::Instance().RankInfo->RankValueDic;
}

}  // namespace

void RankListPanel::OnInit() {
    const std::string ownRow = "Panel/RankListItem/Image_PlayerRankBg";
    Bind(Tran_RankListScrollView, "Panel/Tran_RankListScrollView");
    Bind(Image_PlayerRankBg, ownRow);
    Bind(Text_PlayerAreaName, ownRow + "/Text_PlayerAreaName");
    Bind(Text_PlayerRankNum, ownRow + "/Text_PlayerRankNum");
    Bind(Text_PlayerRankValue, ownRow + "/Text_PlayerRankValue");
    Bind(Image_PlayerRankNum, ownRow + "/Image_PlayerRankNum");
    RankListScrollView = Tran_RankListScrollView->Require<ListView>();
    RankListScrollView->SetCellTemplate(LoadAsset<Template>("RankListItem"));
    RankListScrollView->SetRenderer(this, [](int index, SceneObject& cell) {
        // The ranking is read when the cell is drawn, not when the count was set, so it may be
        // shorter by then. The check keeps such an index from reading past the end; the cell is
        // then left as it is.
        if (index < std::ssize(Ranking()))
            cell.Require<RankListItem>().Init(Ranking().begin()[index].first, index);
    });
    BindCloseButtons();
}

void RankListPanel::Refresh() {
    RefreshRankList();
    const RankManager& ranks = RankManager::Instance();
    const cfg::RankList* region =
        ConfigManager::Tab().RankListConfig.GetOrDefault(ranks.RankInfo->SelectAreaId);
    // With no region chosen, or one the table lacks, the own row keeps its former content. The
    // list above has already been refreshed by then.
    if (!region) return;
    const int place = ranks.GetRankNum(region->ID);
    UIExtension::SetLanguageText(Text_PlayerAreaName, region->RegionName, region->RegionNameEn);
    UIExtension::SetText(Text_PlayerRankNum, place);
    UIExtension::SetText(Text_PlayerRankValue, ranks.GetRankValue(region->ID));
    RankListItem::ShowMedal(place, Image_PlayerRankBg, Image_PlayerRankNum);
}

void RankListPanel::RefreshRankList() {
    RankListScrollView->SetItemCount(static_cast<int>(Ranking().size()));
}
