/*
 * Gives the player one energy for a watched video or for diamonds. The video's outcome arrives in
 * a static method that works without the popup, while the purchase runs on the popup itself and
 * checks the balance first. Both add the energy through UserManager and then close the popup.
 */
#include "ui/panels/EnergyNotEnoughPop.h"

#include "app/framework/Deployment.h"
#include "app/framework/SysDefine.h"
#include "app/framework/TableIds.h"
#include "data/config/ConfigManager.h"
#include "data/progression/UserManager.h"
#include "engine/core/Log.h"
#include "engine/ui/PanelManager.h"
#include "services/ads/AdsManager.h"
#include "ui/common/PromptManager.h"
#include "ui/common/UIExtension.h"

using namespace engine;

namespace {

// The label and the purchase both read the price here, so the player is charged what the button
// shows.
int Price() {
    return ConfigManager::Instance().GetCommonValue(CommonId::BUY_ENERGY_NEED_DIAMOND);
}

}  // namespace

void EnergyNotEnoughPop::OnInit() {
    Bind(Button_Ads, "Ani/Button_Ads");
    Bind(Button_Diamond, "Ani/Button_Diamond");
    Bind(Image_Diamond, "Ani/Button_Diamond/Image_Diamond");
    Bind(Text_Diamond, "Ani/Button_Diamond/Text_Diamond");
    BindCloseButtons("Ani/Back/Button_Close2");
    Button_Ads->onClick.Add(this, [] {
        // The wallet owns the reward: a video still shows when the popup was closed while it loaded.
        AdsManager::Instance().PlayRewardVideoAd(Deployment::Current().TAPADN_REWARD_ID_ENERGY,
                                                 &UserManager::Instance(), AdsSuccess);
    });
    Button_Diamond->onClick.Add(this, [this] { BuyWithDiamonds(); });
}

void EnergyNotEnoughPop::OnOpen() {
    UIExtension::SetSprite(Image_Diamond, SysDefine::PATH_DIAMOND_ICON);
    UIExtension::SetText(Text_Diamond, Price());
}

void EnergyNotEnoughPop::AdsSuccess(bool completed) {
    if (!completed) return;
    Log::Info("TapTap广告播放完成");
    UserManager::Instance().AddEnergy(1);
    // Closed by type, since a static callback has no panel to call CloseSelf on.
    PanelManager::Close<EnergyNotEnoughPop>();
}

void EnergyNotEnoughPop::BuyWithDiamonds() {
    UserManager& user = UserManager::Instance();
    const int price = Price();
    // A balance equal to the price is enough: 50 diamonds pay a price of 50. A refusal leaves the
    // popup open, with the video still on offer.
    if (user.UserInfo->diamond < price) {
        return PromptManager::ShowPrompt(LanguageID::DIAMOND_NOT_ENOUGH, PromptManager::kBriefTime);
    }
    user.AddEnergy(1);
    user.SubDiamond(price);
    CloseSelf();
}
