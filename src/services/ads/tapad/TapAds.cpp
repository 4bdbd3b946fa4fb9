#include "services/ads/tapad/TapAds.h"

#include <fmt/chrono.h>

#include "app/framework/Deployment.h"
#include "app/framework/GlobalSetting.h"
#include "data/progression/UserManager.h"
#include "engine/core/Log.h"
#include "services/login/GameSDKManager.h"

using namespace engine;

namespace {

constexpr int kRewardCount = 9;

// By VideoEvent.
constexpr const char* kEventNames[] = {"OnAdShow",        "OnAdClick",      "OnAdClose",
                                       "OnVideoComplete", "OnSkippedVideo", "OnVideoError"};

void ShowEvent(const TapAdVideo& ad, std::string_view text) {
    TapAds::ShowText(fmt::format("{}{} {}", Deployment::Current().TapAdEventTag, ad.AdType(), text));
}

}  // namespace

/// Logs how a load goes.
class TapAds::LoadListener : public TapAdVideo::LoadListener {
    void OnError(const AdError& error) override {
        Log::Error("加载激励视频错误! 错误 code: {} message: {}", error.code, error.message.value_or("NULL"));
    }
    void OnLoaded(const TapAdVideo& ad) override { ShowStep(ad, "Load"); }
    void OnCached(const TapAdVideo& ad) override { ShowStep(ad, "Cached"); }

    static void ShowStep(const TapAdVideo& ad, const char* step) {
        ShowText(fmt::format("{}素材 {} 完毕! ad != null: True Thread On MainThread: {}", ad.AdType(), step,
                             FlagText(std::this_thread::get_id() == mainThreadId)));
    }
};

/// Logs a play and hands its verification to the wrapper.
class TapAds::ShowListener : public TapAdVideo::ShowListener {
public:
    explicit ShowListener(TapAds& wrapper) : example(wrapper) {}

private:
    void OnEvent(const TapAdVideo& ad, VideoEvent event) override {
        ShowEvent(ad, kEventNames[static_cast<int>(event)]);
        if (event == VideoEvent::Clicked) Log::Error("激励视频 点击");
    }

    void OnRewardVerify(const TapAdVideo& ad, const TapAdVideo::Verification& result) override {
        ShowEvent(ad, fmt::format(
                          "OnRewardVerify rewardVerify: {} rewardAmount: {} rewardName: {} code: {} msg: {}",
                          FlagText(result.rewardVerify), result.rewardAmount, result.rewardName, result.code,
                          result.msg));
        example->OnVerified(ad, result.rewardVerify);
    }

    Handle<TapAds> example;
};

void TapAds::Init() {
    mainThreadId = std::this_thread::get_id();
    const Deployment& deployment = Deployment::Current();
    const TapAdNetwork::Config config{.mediaId = deployment.TAPADN_MEDEL_ID,
                                      .mediaName = deployment.TAPADN_MEDEL_NAME,
                                      .mediaKey = deployment.TAPADN_MEDEL_KEY,
                                      .debugLog = true,
                                      .mediaVersion = "1",
                                      .channel = GlobalSetting::Instance().ChannelName(),
                                      .clientId = GameSDKManager::clientId()};
    network_.Init(config, TapAdNetwork::Privacy());
    LoadRewardVideoAd(deployment.TAPADN_REWARD_ID_ENERGY);
    LoadRewardVideoAd(deployment.TAPADN_REWARD_ID_REVIVE);
    ShowText("初始化完毕");
}

void TapAds::LoadRewardVideoAd(int AdsId) {
    if (network_.IsInitialised()) return ReplaceVideo(AdsId);
    ShowText("TapAd 没有初始化!将自动初始化");
    LoadOnceInitialised(AdsId);
}

void TapAds::LoadOnceInitialised(int adsId) {
    if (!network_.IsInitialised()) {
        const auto lookAgain = [this, adsId] { LoadOnceInitialised(adsId); };
        Timer::After(this, 0, lookAgain, Clock::Real);
        return;
    }
    ShowText("TapAd 初始化完毕");
    ReplaceVideo(adsId);
}

void TapAds::ReplaceVideo(int adsId) {
    std::shared_ptr<TapAdVideo>& video = RewardVideoAdDic[adsId].RewardVideoAd;
    if (video) video->Dispose();
    video = network_.CreateVideo({.spaceId = adsId,
                                  .extra = "{}",
                                  .rewardName = Deployment::Current().TapAdRewardName,
                                  .rewardCount = kRewardCount,
                                  .userId = std::to_string(UserManager::Instance().UserInfo->userId)});
    video->Load(std::make_shared<LoadListener>());
}

void TapAds::PlayRewardVideoAd(int adsId, RewardAction _OnRewardVerify) {
    if (!network_.IsInitialised()) return ShowText("TapAd 需要先初始化!");
    const auto slot = RewardVideoAdDic.find(adsId);
    if (slot == RewardVideoAdDic.end()) {
        return Log::Error(Deployment::Current().TapAdEventTag + "未加载好视频,无法播放!");
    }
    slot->second.RewardVideoAd->Show(std::make_shared<ShowListener>(*this));
    slot->second.OnRewardVerifyAction = std::move(_OnRewardVerify);
}

void TapAds::OnVerified(const TapAdVideo& ad, bool rewardVerify) {
    for (const auto& [adsId, slot] : RewardVideoAdDic) {
        if (slot.RewardVideoAd.get() != &ad) continue;
        LoadRewardVideoAd(adsId);
        // A copy, since the action may play this space again.
        if (const RewardAction action = slot.OnRewardVerifyAction) action(rewardVerify);
    }
}

void TapAds::ShowText(const std::string& content) {
    Log::Info("{}{} | Time: {:%m/%d/%Y %H:%M}", Deployment::Current().TapAdLogTag, content,
              fmt::localtime(std::time(nullptr)));
}
