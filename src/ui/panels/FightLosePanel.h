#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/RunEndPanel.h"

/// Offers a lost run one revive for a video, a restart for one energy, or the way home.
class FightLosePanel : public RunEndPanel {
public:
    /// The video's outcome. It revives only the run that this panel was opened for, and only once.
    void ReviceAdsEnd(bool completed);

private:
    void OnInit() override;
    void OnOpen() override;

    bool CanRevive() const;

    engine::Handle<engine::Button> Button_Ads, Button_Energy;
    engine::Handle<engine::Image> Image_Energy;
    engine::Handle<engine::Text> Text_Energy;
};
