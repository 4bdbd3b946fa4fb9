/*
 * Lists the skins from the config table and shows the diamonds held. OnInit sets up the list and
 * subscribes to the two skin events, and OnClose ends those subscriptions. The count of rows and
 * their content come from the same table.
 */
#include "ui/panels/SkinShopPanel.h"

#include "app/framework/EventMgr.h"
#include "app/framework/SysDefine.h"
#include "assets/ResLoaderManager.h"
#include "data/config/ConfigManager.h"
#include "data/progression/UserManager.h"
#include "ui/cells/SkinShopItem.h"
#include "ui/common/UIExtension.h"

using namespace engine;

namespace {

const std::vector<cfg::SkinShop>& Skins() {
    return ConfigManager::Tab().SkinShopConfig.DataList();
}

}  // namespace

void SkinShopPanel::OnInit() {
    Bind(Tran_SkinShopScrollView, "Panel/Tran_SkinShopScrollView");
    Bind(Image_Diamand, "Panel/Image_Diamand");
    Bind(Text_DiamandNum, "Panel/Image_Diamand/Text_DiamandNum");
    SkinShopScrollView = Tran_SkinShopScrollView->Require<ListView>();
    SkinShopScrollView->SetCellTemplate(LoadAsset<Template>("SkinShopItem"));
    // Captures nothing: the row is looked up by index when drawn, and the cell needs only the
    // SkinId.
    SkinShopScrollView->SetRenderer(this, [](int index, SceneObject& cell) {
        cell.Require<SkinShopItem>().Init(Skins().at(index).SkinId);
    });
    BindCloseButtons();
    EventMgr::AddEvent(EventEnum::DressSkinStateChange, {this, &SkinShopPanel::OnDressSkin});
    EventMgr::AddEvent(EventEnum::BuySkin, {this, &SkinShopPanel::OnBuySkin});
    UIExtension::SetSprite(Image_Diamand, SysDefine::PATH_DIAMOND_ICON);
}

void SkinShopPanel::OnClose() {
    // The pairs of object and method must equal those added in OnInit, or the handlers would stay
    // subscribed after the panel has closed.
    EventMgr::RemoveEvent(EventEnum::DressSkinStateChange, {this, &SkinShopPanel::OnDressSkin});
    EventMgr::RemoveEvent(EventEnum::BuySkin, {this, &SkinShopPanel::OnBuySkin});
}

void SkinShopPanel::Refresh() {
    RefreshSkinShopList();
    UIExtension::SetText(Text_DiamandNum, UserManager::Instance().UserInfo->diamond);
}

void SkinShopPanel::RefreshSkinShopList() {
    // The number of skins stays the same; setting it again is what redraws the cells after a skin
    // is bought or put on.
    SkinShopScrollView->SetItemCount(static_cast<int>(Skins().size()));
}
