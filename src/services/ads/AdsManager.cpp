/*
 * Routes a request for a reward video to the wrapper of the network in the global setting, and the
 * verdict back to the game. Init creates the wrapper and has to run before the first request. One
 * action and one owner are stored, so a new request overwrites both, and Relay reads them when a
 * verdict arrives.
 */
#include "services/ads/AdsManager.h"

#include "app/framework/GlobalSetting.h"
#include "engine/core/Log.h"
#include "services/ads/local/LocalPangleNetwork.h"
#include "services/ads/local/LocalTapAdNetwork.h"
#include "services/ads/pangle/CSJRewardAd.h"
#include "services/ads/tapad/TapAds.h"

using namespace engine;

AdsManager::AdsManager()
    : tapAdNetwork(std::make_unique<LocalTapAdNetwork>()),
      pangleNetwork(std::make_unique<LocalPangleNetwork>()) {}

// Defined here because the unique_ptr members need the complete network and wrapper types, which
// the header only declares.
AdsManager::~AdsManager() = default;

void AdsManager::Init() {
    switch (GlobalSetting::Instance().AdsType) {
        case AdsType::None: return;
        case AdsType::TapAd: TapAds = std::make_unique<::TapAds>(*tapAdNetwork); return TapAds->Init();
        case AdsType::CSJ: _csjAds = std::make_unique<CSJAds>(*pangleNetwork); return _csjAds->Init();
    }
}

void AdsManager::PlayRewardVideoAd(int adsId, Owner owner, RewardAction action) {
    Log::Info("观看广告");
    PlayAdsAction = std::move(action);
    actionOwner_ = owner;

    // A network chosen after the boot has no wrapper.
    const AdsType type = GlobalSetting::Instance().AdsType;
    if (type == AdsType::None) {
        Log::Info("观看广告");
    } else if (type == AdsType::TapAd && TapAds) {
        TapAds->PlayRewardVideoAd(adsId, [this](bool verified) {
            if (verified) Log::Info("观看广告成功");
            Relay(verified);
        });
    } else if (type == AdsType::CSJ && _csjAds) {
        // adsId is not used on this path: LoadReward takes its slot from the deployment.
        CSJRewardAd::LoadReward(*_csjAds, false, [this](bool rewarded) { Relay(rewarded); });
    }
}

void AdsManager::Relay(bool rewarded) const {
    // A copy, since the action may ask for the next video.
    const RewardAction action = PlayAdsAction;
    if (action && actionOwner_) action(rewarded);
}
