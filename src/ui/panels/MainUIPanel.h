#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

/// The main menu: picks start props, starts a run, and leads to everything between runs.
class MainUIPanel : public engine::Panel {
public:
    /// StartItem ids, each once, in the order of picking.
    std::vector<int> SelectStartItemIdList;

    /// Whether the gold held pays for all those StartItem rows.
    static bool CheckGoldEnough(const std::vector<int>& stratItemIds);

    /// Leaves the area rank alone: only RankChange fills it.
    void Refresh();
    void RefreshStartItem();
    void RefreshLayerNum();

private:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override { RemoveEvents(); }

    void BindButtons();
    void AddEvents();
    void RemoveEvents();
    void StartRun();

    void OnEnergyChange();
    void OnDundenoLevelChange() { RefreshLayerNum(); }
    void OnRankChange();
    void OnResNumChange();

    engine::Handle<engine::ListView> StartItemScrollView;
    engine::Handle<engine::Text> Text_LayerNum;
    engine::Handle<engine::Button> Button_Start;
    engine::Handle<engine::Text> Text_EnergyNum, Text_AreaRank;
    engine::Handle<engine::SceneObject> Tran_StartItemView;
    engine::Handle<engine::Button> Button_SkinShop, Button_Rank, Button_PresentFlower, Button_Share;
};
