/*
 * Runs the main menu between runs. OnInit binds the widgets and subscribes to the change events,
 * OnOpen fills the list of start props, and from then on each event redraws the part it concerns.
 * The picked props live in SelectStartItemIdList, which the cells reach through the panel pointer
 * they are given. StartRun turns that selection into a payment and a battle, while OnResNumChange
 * drops it when the gold no longer covers it.
 */
#include "ui/panels/MainUIPanel.h"

#include "app/GameManager.h"
#include "app/framework/EventMgr.h"
#include "app/framework/SysDefine.h"
#include "app/framework/TableIds.h"
#include "app/procedures/Procedures.h"
#include "assets/ResLoaderManager.h"
#include "data/config/ConfigManager.h"
#include "data/progression/RankManager.h"
#include "data/progression/UserManager.h"
#include "dungeon/state/DungenoManager.h"
#include "engine/core/Log.h"
#include "engine/ui/PanelManager.h"
#include "ui/cells/StartPropItem.h"
#include "ui/common/PromptManager.h"
#include "ui/common/UIExtension.h"
#include "ui/panels/EnergyNotEnoughPop.h"
#include "ui/panels/RankListPanel.h"
#include "ui/panels/RankSelectAreaPanel.h"
#include "ui/panels/SkinShopPanel.h"

using namespace engine;

namespace {

const cfg::StartItemConfig& StartItems() {
    return ConfigManager::Tab().StartItemConfig;
}

// Sums in 64 bits, so large prices do not overflow an int on the way. An id listed twice is
// charged twice, and no ids cost 0: rows priced 100 and 250 give 350.
int64_t CostOf(const std::vector<int>& startItemIds) {
    int64_t cost = 0;
    for (int id : startItemIds) cost += StartItems()[id].ItemCost;
    return cost;
}

void OpenSkinShop() {
    PanelManager::Open<SkinShopPanel>();
    Log::Info("皮肤商店");
}

// A player without a region is sent to choose one first. That panel opens the ranking itself after
// the choice.
void OpenRanking() {
    if (RankManager::Instance().IsAlreadSlectArea()) {
        PanelManager::Open<RankListPanel>();
    } else {
        PanelManager::Open<RankSelectAreaPanel>();
    }
}

void VisitMemorial() {
    GameManager::Procedure->ChangeProcedure<ProcedureDeadDay>();
    Log::Info("献花");
}

}  // namespace

void MainUIPanel::OnInit() {
    Bind(Text_LayerNum, "MaxLevelNum/Text_LayerNum");
    Bind(Button_Start, "BottonBar/Center/Button_Start");
    Bind(Text_EnergyNum, "BottonBar/Center/Text_EnergyNum");
    Bind(Text_AreaRank, "BottonBar/Center/Text_AreaRank");
    Bind(Tran_StartItemView, "BottonBar/Center/Tran_StartItemView");
    Bind(Button_SkinShop, "BottonBar/Horizon/Button_SkinShop");
    Bind(Button_Rank, "BottonBar/Horizon/Button_Rank");
    Bind(Button_PresentFlower, "BottonBar/Horizon/Button_PresentFlower");
    Bind(Button_Share, "BottonBar/Horizon/Button_Share");
    StartItemScrollView = Tran_StartItemView->Require<ListView>();
    // Must follow the Bind calls, because it dereferences the buttons they fill in.
    BindButtons();
    AddEvents();
}

void MainUIPanel::BindButtons() {
    Button_SkinShop->onClick.Add(this, OpenSkinShop);
    Button_Rank->onClick.Add(this, OpenRanking);
    Button_Share->onClick.Add(this, [] { UserManager::Instance().Share(); });
    Button_PresentFlower->onClick.Add(this, VisitMemorial);
    Button_Start->onClick.Add(this, [this] { StartRun(); });
}

void MainUIPanel::AddEvents() {
    EventMgr::AddEvent(EventEnum::EnergyChange, {this, &MainUIPanel::OnEnergyChange});
    EventMgr::AddEvent(EventEnum::DundenoLevelChange, {this, &MainUIPanel::OnDundenoLevelChange});
    EventMgr::AddEvent(EventEnum::RankChange, {this, &MainUIPanel::OnRankChange});
    EventMgr::AddEvent(EventEnum::ResNumChange, {this, &MainUIPanel::OnResNumChange});
}

// Mirrors AddEvents: a handler is found by its object and method, so an event added there needs
// the same pair removed here. OnClose calls this.
void MainUIPanel::RemoveEvents() {
    EventMgr::RemoveEvent(EventEnum::EnergyChange, {this, &MainUIPanel::OnEnergyChange});
    EventMgr::RemoveEvent(EventEnum::DundenoLevelChange, {this, &MainUIPanel::OnDundenoLevelChange});
    EventMgr::RemoveEvent(EventEnum::RankChange, {this, &MainUIPanel::OnRankChange});
    EventMgr::RemoveEvent(EventEnum::ResNumChange, {this, &MainUIPanel::OnResNumChange});
}

void MainUIPanel::OnOpen() {
    // The template and the renderer are in place before Refresh sets the item count that the cells
    // are made for.
    StartItemScrollView->SetCellTemplate(LoadAsset<Template>("StartPropItem"));
    StartItemScrollView->SetRenderer(this, [this](int index, SceneObject& cell) {
        // The index stays in range because RefreshStartItem takes the count from the same
        // DataList. The cell receives the row's Id, not its position.
        cell.Require<StartPropItem>().Init(StartItems().DataList().at(index).Id, this);
    });
    Refresh();
}

void MainUIPanel::Refresh() {
    OnEnergyChange();
    RefreshStartItem();
    RefreshLayerNum();
}

void MainUIPanel::RefreshStartItem() {
    StartItemScrollView->SetItemCount(static_cast<int>(StartItems().DataList().size()));
}

void MainUIPanel::RefreshLayerNum() {
    UIExtension::SetLanguageText(Text_LayerNum, LanguageID::MAX_LAYER_NUM,
                                 DungenoManager::Instance().CurLevel());
}

bool MainUIPanel::CheckGoldEnough(const std::vector<int>& stratItemIds) {
    // An empty selection passes whatever the gold. Otherwise an exact match is enough: 300 gold
    // pays for a cost of 300 but not for 301.
    return stratItemIds.empty() || UserManager::Instance().UserInfo->gold >= CostOf(stratItemIds);
}

// Both checks return before anything is spent, so a refused start leaves gold, energy and
// selection as they were. One point of energy is enough to start.
void MainUIPanel::StartRun() {
    UserManager& user = UserManager::Instance();
    if (user.UserInfo->energy < 1) {
        PanelManager::Open<EnergyNotEnoughPop>(UILayer::PopUp);
        return;
    }
    if (!CheckGoldEnough(SelectStartItemIdList)) {
        return PromptManager::ShowPrompt(LanguageID::GLOD_NOT_ENOUGH, PromptManager::kBriefTime);
    }
    // Listed before paying, which clears a selection that the remaining gold does not cover.
    std::vector<int> itemIds;
    // The selection holds StartItem row ids, while the battle is given the ItemId that each row
    // points to.
    for (int id : SelectStartItemIdList) itemIds.push_back(StartItems()[id].ItemId);
    // The cost is worked out before SubGlod is entered, so clearing the selection during the
    // payment cannot change the amount.
    user.SubGlod(static_cast<int>(CostOf(SelectStartItemIdList)));
    GameManager::Procedure->ChangeProcedure<ProcedureBattle>({itemIds});
    user.SubEnergy(1);
}

void MainUIPanel::OnEnergyChange() {
    UIExtension::SetLanguageText(Text_EnergyNum, LanguageID::ENERGY_CUR_ENERGY_NUM,
                                 UserManager::Instance().UserInfo->energy,
                                 SysDefine::NUM_EVERYDAY_FREE_MAX_ENERGY);
}

void MainUIPanel::OnRankChange() {
    Log::Info("OnRankChange");
    const RankManager& ranking = RankManager::Instance();
    // Both branches yield a string, so one language text can take either the number or the wording
    // for no rank.
    const std::string rank = ranking.IsAlreadSlectArea()
                                 ? std::to_string(ranking.GetRankNum())
                                 : ConfigManager::Instance().GetLanguageValue(LanguageID::Rank_NO_RANKING);
    UIExtension::SetLanguageText(Text_AreaRank, LanguageID::Rank_MY_AREA_RANKING, rank);
}

void MainUIPanel::OnResNumChange() {
    // The selection is dropped as a whole, not trimmed. With 300 gold and props for 200 picked, a
    // fall to 150 gold clears them all. The list is redrawn afterwards, so the cells are set up
    // against the new selection.
    if (!CheckGoldEnough(SelectStartItemIdList)) SelectStartItemIdList.clear();
    RefreshStartItem();
}
