#pragma once

#include <memory>

#include "app/framework/ManagerSingleton.h"
#include "services/ads/AdTypes.h"

class CSJAds;
class PangleNetwork;
class TapAdNetwork;
class TapAds;

/// Plays reward videos on the ad network that the build settings choose.
class AdsManager : public ManagerSingleton<AdsManager> {
public:
    ~AdsManager() override;

    // Local stand-ins; replace one before the boot to connect a real network.
    std::unique_ptr<TapAdNetwork> tapAdNetwork;
    std::unique_ptr<PangleNetwork> pangleNetwork;

    /// Starts the chosen network.
    void Init();

    /// Returns at once. `action` is never called when no video can be loaded, when the player skips it, after
    /// `owner` has gone, or once a later request has replaced it.
    void PlayRewardVideoAd(int adsId, engine::Owner owner, RewardAction action);

private:
    friend ManagerSingleton;
    AdsManager();

    void Relay(bool rewarded) const;

    std::unique_ptr<::TapAds> TapAds;
    std::unique_ptr<CSJAds> _csjAds;
    RewardAction PlayAdsAction;
    engine::Owner actionOwner_;
};
