/*
 * Starts the Pangle network with settings from the deployment and keeps the one video in play.
 * Init comes first, as it records the main thread that the logging helpers compare with. Loading
 * and showing are left to CSJRewardAd, which stores its video in rewardAd and clears it through
 * DisposeRewardAd.
 */
#include "services/ads/pangle/CSJAds.h"

#include "app/framework/Deployment.h"
#include "services/ads/pangle/CSJRewardAd.h"

using namespace engine;

void CSJAds::Init() {
    // Init has to be called on the main thread, because the calling thread is what IsOnMainThread
    // tests for later. Until then the id matches no running thread and the test gives false.
    MainThreadId = std::this_thread::get_id();
    network.Init(BuildConfig());
    network.Start([this](bool success, const std::string& message) { SdkInitCallback(success, message); });
}

PangleNetwork::Config CSJAds::BuildConfig() const {
    const Deployment& deployment = Deployment::Current();
    // The segment and the position are samples: they say nothing of the player.
    const PangleNetwork::Segment segment{.age = 18,
                                         .gender = "male",
                                         .channel = deployment.PangleChannel,
                                         .subChannel = deployment.PangleSubChannel,
                                         .userId = deployment.PangleUserId,
                                         .userValueGroup = deployment.PangleUserValueGroup,
                                         .customInfo = {{"customKey", "customValue"}}};
    return {.appId = deployment.AppId,
            .appName = deployment.TAPADN_MEDEL_NAME,
            .useMediation = _useMediation,
            .allowNotifications = true,
            .directDownloadNetworks = {4, 3, 5},
            .mediation = {deployment.PangleLocalConfig, segment},
            .privacy = {.latitude = 39.4, .longitude = 115.7}};
}

// Only logs the result; a failed start does not block later load requests here.
void CSJAds::SdkInitCallback(bool success, const std::string& message) {
    Log::Info("{}sdk初始化结束: success: {}, message: {}", Deployment::Current().PangleLogTag,
              FlagText(success), message);
}

void CSJAds::LoadRewardAd(RewardAction action) {
    CSJRewardAd::LoadReward(*this, false, std::move(action));
}

void CSJAds::DisposeRewardAd() {
    // The member is emptied before Dispose runs, so a callback that comes back here finds null and
    // does not dispose the video twice.
    if (const auto ad = std::exchange(rewardAd, nullptr)) ad->Dispose();
}

std::string CSJAds::WithThread(std::string_view text) const {
    return fmt::format("{} on main thread: {}", text, FlagText(IsOnMainThread()));
}

// A line from another thread is dropped, not queued.
void CSJAds::LogOnMainThread(std::string_view text, LogLevel level) const {
    if (IsOnMainThread()) Log::Write(level, text);
}
