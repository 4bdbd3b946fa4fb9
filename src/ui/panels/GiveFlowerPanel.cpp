/*
 * Shows the player's flowers beside the memorial's goods and keeps both up to date. Init prepares
 * the goods list, ties a cell to each kind of flower and subscribes to two events; opening then
 * fills everything. After that a given flower redraws only the goods, and a changed number only
 * the flower counts, until OnClose unsubscribes both.
 */
#include "ui/panels/GiveFlowerPanel.h"

#include <stdexcept>

#include "app/framework/EventMgr.h"
#include "app/framework/ItemKinds.h"
#include "assets/ResLoaderManager.h"
#include "data/progression/DeadDayManager.h"
#include "ui/cells/GiveFlowerItem.h"

using namespace engine;

namespace {

// The order here decides which cell shows which flower, and a further kind needs a further cell in
// the layout.
constexpr CollectPropType kFlowers[] = {CollectPropType::LycorisRadiata, CollectPropType::Lily,
                                        CollectPropType::Carnation, CollectPropType::Marigold};

}  // namespace

void GiveFlowerPanel::OnInit() {
    Bind(Tran_ItemScrollView, "Panel/Tran_ItemScrollView");
    Bind(Tran_FlowerList, "Panel/Tran_FlowerList");
    BindCloseButtons();
    GiveFlowerItemListScrollView = Tran_ItemScrollView->Require<ListView>();
    GiveFlowerItemListScrollView->SetCellTemplate(LoadAsset<Template>("GiveFlowerItem"));
    GiveFlowerItemListScrollView->SetRenderer(this, [](int index, SceneObject& cell) {
        cell.Require<GiveFlowerItem>().Init(DeadDayManager::Instance().GetAllSceneGoodIDs().at(index));
    });
    InitFlowerItems();
    EventMgr::AddEvent(EventEnum::GiveFlower, {this, &GiveFlowerPanel::OnGiveFlower});
    EventMgr::AddEvent(EventEnum::FlowerNumChange, {this, &GiveFlowerPanel::OnFlowerNumChange});
}

void GiveFlowerPanel::InitFlowerItems() {
    const std::vector<FlowerItem*> cells = Tran_FlowerList->GetAllInChildren<FlowerItem>();
    // Checked before any cell is filled: with four kinds, three cells throw, while a fifth cell
    // would simply be left as it is.
    if (cells.size() < std::size(kFlowers)) {
        throw std::runtime_error(Tran_FlowerList->Path() + " needs a FlowerItem for each kind of flower");
    }
    for (size_t index = 0; index < std::size(kFlowers); ++index) {
        FlowerItems.emplace_back(cells[index])->Init(static_cast<int>(kFlowers[index]));
    }
}

void GiveFlowerPanel::OnClose() {
    EventMgr::RemoveEvent(EventEnum::GiveFlower, {this, &GiveFlowerPanel::OnGiveFlower});
    EventMgr::RemoveEvent(EventEnum::FlowerNumChange, {this, &GiveFlowerPanel::OnFlowerNumChange});
}

void GiveFlowerPanel::Refresh() {
    RefreshItemList();
    RefreshFlowerNum();
}

void GiveFlowerPanel::RefreshItemList() {
    // The renderer indexes this same list of goods, so the item count has to match its size.
    const size_t goods = DeadDayManager::Instance().GetAllSceneGoodIDs().size();
    GiveFlowerItemListScrollView->SetItemCount(static_cast<int>(goods));
}

void GiveFlowerPanel::RefreshFlowerNum() {
    for (const Handle<FlowerItem>& cell : FlowerItems) cell->RefreshNum();
}
