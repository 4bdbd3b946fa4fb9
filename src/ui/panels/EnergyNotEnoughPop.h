#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/ClosablePanel.h"

/// Offers one energy for a reward video or for diamonds.
class EnergyNotEnoughPop : public ClosablePanel {
public:
    /// The video's outcome; a failed one leaves the popup open.
    static void AdsSuccess(bool completed);

private:
    void OnInit() override;
    void OnOpen() override;

    void BuyWithDiamonds();

    engine::Handle<engine::Button> Button_Ads, Button_Diamond;
    engine::Handle<engine::Image> Image_Diamond;
    engine::Handle<engine::Text> Text_Diamond;
};
