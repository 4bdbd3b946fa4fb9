#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "ui/panels/ClosablePanel.h"

/// Lists the regions as they rank, with a fixed row for the player's own.
class RankListPanel : public ClosablePanel {
public:
    void Refresh();
    void RefreshRankList();

private:
    void OnInit() override;
    void OnOpen() override { Refresh(); }

    engine::Handle<engine::ListView> RankListScrollView;
    engine::Handle<engine::SceneObject> Tran_RankListScrollView;
    engine::Handle<engine::Image> Image_PlayerRankBg;
    engine::Handle<engine::Text> Text_PlayerAreaName, Text_PlayerRankNum, Text_PlayerRankValue;
    engine::Handle<engine::Image> Image_PlayerRankNum;
};
