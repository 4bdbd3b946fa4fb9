#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/TrafficLight.h"

/// The value is the index of the look that the cell shows.
enum class EnumSkinShopItem { NoBuy, Dress, NoDress };

/// A skin in the shop; a click buys it, dresses it or takes it off.
class SkinShopItem : public engine::Component {
public:
    /// An unknown skin leaves the cell as it was.
    void Init(int _cfgId);
    static EnumSkinShopItem GetState(int cfgId);

private:
    void Awake() override;
    void OnClick();

    engine::Handle<engine::Button> ButtonSelf;
    int cfgID = 0;
    engine::Handle<engine::Image> Image_Icon;  // keeps the template's picture
    engine::Handle<TrafficLight> Traffic_State;
    engine::Handle<engine::Image> Image_Diamand;
    engine::Handle<engine::Text> Text_DiamandNum;
};
