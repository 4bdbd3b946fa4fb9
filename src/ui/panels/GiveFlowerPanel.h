#pragma once

#include <vector>

#include "engine/ui/ListView.h"
#include "ui/cells/FlowerItem.h"
#include "ui/panels/ClosablePanel.h"

/// Shows the player's flowers and the memorial's goods that they can raise.
class GiveFlowerPanel : public ClosablePanel {
public:
    void Refresh();
    void RefreshItemList();
    void RefreshFlowerNum();

private:
    void OnInit() override;
    void OnOpen() override { Refresh(); }
    void OnClose() override;

    void InitFlowerItems();
    void OnGiveFlower() { RefreshItemList(); }
    void OnFlowerNumChange() { RefreshFlowerNum(); }

    std::vector<engine::Handle<FlowerItem>> FlowerItems;  // one to a kind of flower
    engine::Handle<engine::ListView> GiveFlowerItemListScrollView;
    engine::Handle<engine::SceneObject> Tran_ItemScrollView, Tran_FlowerList;
};
