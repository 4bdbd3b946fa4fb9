#pragma once

#include "services/ads/pangle/CSJAds.h"

/// The steps of one play on the Pangle network: load a fresh video, show it, report.
class CSJRewardAd {
public:
    /// `callback` gets the network's verdict on the reward, or false when the video fails. A load error and a
    /// skipped video only log. `isM` is not read.
    static void LoadReward(CSJAds& csjAds, bool isM, RewardAction callback);
    static void ShowReward(CSJAds& csjAds, RewardAction action);
    static void LogMediationInfo(const CSJAds& csjAds);
};
