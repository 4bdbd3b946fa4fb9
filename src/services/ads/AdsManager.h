#pragma once

#include <functional>

#include "app/framework/ManagerSingleton.h"

/// Plays reward videos on the ad network that the build settings choose.
class AdsManager : public ManagerSingleton<AdsManager> {
public:
    ~AdsManager() override;

    /// Starts the chosen network.
    void Init();

    /// Returns at once. `action` learns whether the reward is earned; it is never called when no video can be
    /// shown, when the player skips it, after `owner` has gone, or once a later request has replaced it.
    void PlayRewardVideoAd(int adsId, engine::Owner owner, std::function<void(bool)> action);

private:
    friend ManagerSingleton;
    AdsManager();
};
