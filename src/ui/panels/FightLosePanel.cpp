/*
 * Offers a revive and a restart after a lost run. The revive goes from the click through a reward
 * video to ReviceAdsEnd, which revives the run and closes the panel; the restart is handed to
 * DungenoManager.
 */
#include "ui/panels/FightLosePanel.h"

#include "app/framework/Deployment.h"
#include "dungeon/state/Dunegno.h"
#include "dungeon/state/DungenoManager.h"
#include "services/ads/AdsManager.h"
#include "ui/common/UIExtension.h"

void FightLosePanel::OnInit() {
    RunEndPanel::OnInit();
    Bind(Button_Ads, "Ani/Button_Ads");
    Bind(Button_Energy, "Ani/Button_Energy");
    Bind(Image_Energy, "Ani/Button_Energy/Image_Energy");
    Bind(Text_Energy, "Ani/Button_Energy/Text_Energy");
    UIExtension::AddListener(Button_Ads, this, [this] {
        AdsManager::Instance().PlayRewardVideoAd(Deployment::Current().TAPADN_REWARD_ID_REVIVE, this,
                                                 [this](bool completed) { ReviceAdsEnd(completed); });
    });
    UIExtension::AddListener(Button_Energy, this, [] { DungenoManager::Instance().RestartDungeno(); });
}

void FightLosePanel::OnOpen() {
    Button_Ads->interactable = CanRevive();
}

bool FightLosePanel::CanRevive() const {
    return level_ && level_->ReviceNum <= 0;
}

void FightLosePanel::ReviceAdsEnd(bool completed) {
    // Asked again after the video, because the run may have gone or been revived since the button
    // was enabled.
    if (!completed || !CanRevive()) return;
    level_->Revive();
    CloseSelf();
}
