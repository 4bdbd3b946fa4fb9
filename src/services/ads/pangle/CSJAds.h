#pragma once

#include <string_view>
#include <thread>

#include "engine/core/Log.h"
#include "engine/scene/Handle.h"
#include "services/ads/pangle/PangleNetwork.h"

/// Starts the Pangle network and holds the video that it is showing.
class CSJAds : public engine::Tracked {
public:
    explicit CSJAds(PangleNetwork& pangle) : network(pangle) {}

    PangleNetwork& network;
    std::shared_ptr<PangleVideo> rewardAd;
    int MNowPlayAgainCount = 0;   // only shown in the replay's log lines
    int MNextPlayAgainCount = 0;  // from the network's last question about a replay

    void Init();
    void SdkInitCallback(bool success, const std::string& message);

    void LoadRewardAd(RewardAction action);
    /// Nothing is left to do: a video shows as soon as it has loaded.
    void ShowRewardAd() {}
    /// Disposes `rewardAd`, if there is one, and clears it.
    void DisposeRewardAd();

    /// "`text` on main thread: True", or False.
    std::string WithThread(std::string_view text) const;
    /// Logs an untagged line, but only on the main thread.
    void LogOnMainThread(std::string_view text, engine::LogLevel level = engine::LogLevel::Info) const;
    bool IsOnMainThread() const { return std::this_thread::get_id() == MainThreadId; }

private:
    PangleNetwork::Config BuildConfig() const;

    std::thread::id MainThreadId;
    bool _useMediation = true;
};
