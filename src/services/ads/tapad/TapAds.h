#pragma once

#include <map>
#include <thread>

#include "engine/scene/Handle.h"
#include "services/ads/tapad/TapAdNetwork.h"

/// Keeps one TapAd video ready for each ad space, and loads a fresh one after every verified play.
class TapAds : public engine::Tracked {
public:
    explicit TapAds(TapAdNetwork& network) : network_(network) {}

    /// Starts the network and preloads both spaces.
    void Init();
    /// Replaces the space's video, once the network is initialised.
    void LoadRewardVideoAd(int AdsId);
    /// When there is no video to show, it only logs.
    void PlayRewardVideoAd(int adsId, RewardAction _OnRewardVerify);

    static void ShowText(const std::string& content);

private:
    class LoadListener;
    class ShowListener;

    struct RewardVideoInfo {
        std::shared_ptr<TapAdVideo> RewardVideoAd;
        RewardAction OnRewardVerifyAction;  // the latest play's
    };

    void LoadOnceInitialised(int adsId);
    void ReplaceVideo(int adsId);
    void OnVerified(const TapAdVideo& ad, bool rewardVerify);

    static inline std::thread::id mainThreadId;

    TapAdNetwork& network_;
    std::map<int, RewardVideoInfo> RewardVideoAdDic;  // by ad space
};
