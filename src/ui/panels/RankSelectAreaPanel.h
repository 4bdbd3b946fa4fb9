#pragma once

#include "data/save/Sections.h"
#include "engine/ui/ListView.h"
#include "ui/panels/ClosablePanel.h"

/// Lets the player choose the region to dig for.
class RankSelectAreaPanel : public ClosablePanel {
public:
    /// The marked region; nothing is stored until it is confirmed.
    int SelectAreaCfgId = RankInfo::kNoArea;

    void SelectAreaItem(int itemId);
    void Refresh();

private:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

    void Confirm();
    void OnRankAreaSelect();

    engine::Handle<engine::ListView> AreaScrollView;
    engine::Handle<engine::SceneObject> Tran_SkinShopScrollView;
    engine::Handle<engine::Button> Button_Confirm;
};
