/*
 * Declares the skin shop, which redraws itself on opening and whenever a skin is bought or put on.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "ui/panels/ClosablePanel.h"

/// Lists the weapon skins beside the player's diamonds.
class SkinShopPanel : public ClosablePanel {
public:
    void Refresh();
    void RefreshSkinShopList();

private:
    void OnInit() override;
    void OnOpen() override { Refresh(); }
    void OnClose() override;

    // Putting on a skin costs no diamonds, so the list alone is redrawn. A purchase changes the
    // balance too and takes the full Refresh.
    void OnDressSkin() { RefreshSkinShopList(); }
    void OnBuySkin() { Refresh(); }

    engine::Handle<engine::ListView> SkinShopScrollView;
    engine::Handle<engine::SceneObject> Tran_SkinShopScrollView;
    engine::Handle<engine::Image> Image_Diamand;
    engine::Handle<engine::Text> Text_DiamandNum;
};
