/*
 * Shows a skin's price and state, and turns a click into the action that fits that state. GetState
 * asks SkinShopManager each time instead of keeping a copy, so a click acts on the present state
 * even if the cell was drawn earlier. OnClick does not repaint the cell itself; the look is set in
 * Init.
 */
#include "ui/cells/SkinShopItem.h"

#include "app/framework/SysDefine.h"
#include "data/config/ConfigManager.h"
#include "data/progression/SkinShopManager.h"
#include "engine/scene/ComponentType.h"
#include "ui/common/NameLabel.h"
#include "ui/common/UIExtension.h"

using namespace engine;

ENGINE_COMPONENT(SkinShopItem);

void SkinShopItem::Awake() {
    Image_Icon = Object().Child<Image>("Image_Icon");
    Traffic_State = Object().Child<TrafficLight>("Traffic_State");
    Image_Diamand = Object().Child<Image>("Traffic_State/NoBuyState/Image_Diamand");
    Text_DiamandNum = Object().Child<Text>("Traffic_State/NoBuyState/Text_DiamandNum");
    ButtonSelf = Object().Require<Button>();
    UIExtension::AddListener(ButtonSelf, this, [this] { OnClick(); });
}

void SkinShopItem::Init(int _cfgId) {
    const cfg::SkinShop* skin = ConfigManager::Tab().SkinShopConfig.GetOrDefault(_cfgId);
    if (!skin) return;
    cfgID = _cfgId;
    UIExtension::SetSprite(Image_Diamand, SysDefine::PATH_DIAMOND_ICON);
    UIExtension::SetText(Text_DiamandNum, skin->SkinCost);
    NameLabel::Show(Object(), cfgID);
    // The enum's value is the child index: a skin that is bought but not worn gives NoDress, 2,
    // and so shows the third child.
    Traffic_State->SetId(static_cast<int>(GetState(cfgID)));
}

EnumSkinShopItem SkinShopItem::GetState(int cfgId) {
    const SkinShopManager& shop = SkinShopManager::Instance();
    // Ownership is tested first, so a skin that is not bought reads as NoBuy whatever IsDress
    // would say.
    if (!shop.IsAlreadyBuy(cfgId)) return EnumSkinShopItem::NoBuy;
    return shop.IsDress(cfgId) ? EnumSkinShopItem::Dress : EnumSkinShopItem::NoDress;
}

void SkinShopItem::OnClick() {
    SkinShopManager& shop = SkinShopManager::Instance();
    switch (GetState(cfgID)) {
        case EnumSkinShopItem::NoBuy: return shop.BuySkinShop(cfgID);
        case EnumSkinShopItem::Dress: return shop.UnDressSkin();
        case EnumSkinShopItem::NoDress: return shop.DressSkin(cfgID);
    }
}
