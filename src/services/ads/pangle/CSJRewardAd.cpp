/*
 * Plays a Pangle reward video from request to verdict. LoadReward disposes the held video and
 * requests a new one; once loaded, it is stored in CSJAds::rewardAd and shown at once. A
 * ShowListener then passes the verdict to the caller and disposes the video when it closes. The
 * listeners share the CSJAds object through handles, and they log their steps with the Pangle tag
 * and, on the main thread, also without it.
 */
#include "services/ads/pangle/CSJRewardAd.h"

#include "app/framework/Deployment.h"
#include "data/progression/UserManager.h"
#include "services/ads/pangle/LogUtils.h"

using namespace engine;

namespace {

// Taller than wide, in keeping with the slot's vertical flag.
constexpr int kImageWidth = 1080, kImageHeight = 1920;

// By VideoEvent.
constexpr const char* kEventWords[] = {"show", "bar click", "close", "complete", "skip", "error"};

// The two log lines for one download state. `tagged` may hold no more than one {}, since
// LogDownload formats it at run time with a single argument.
struct DownloadTexts {
    const char* tagged;  // with the main-thread flag
    const char* plain;
};

// By DownloadEvent.
constexpr DownloadTexts kDownloadTexts[] = {
    {"OnIdle 下载未开始 on main thread: {}", "OnIdle，下载未开始"},
    {"OnDownloadActive 下载中，点击下载区域暂停  on main thread: {}", "下载中，点击下载区域暂停"},
    {"OnDownloadPaused 下载暂停，点击下载区域继续  on main thread: {} ", "下载暂停，点击下载区域继续"},
    {"OnDownloadFailed 下载失败，点击下载区域重新下载  on main thread: {}", "下载失败，点击下载区域重新下载"},
    {"OnDownloadFinished 下载完成  on main thread: {}", "下载完成"},
    {"OnInstalled 安装完成，点击下载区域打开  on main thread: {}", "安装完成，点击下载区域打开"},
};

// A template because VideoEvent and DownloadEvent both have a Failed value, the one case that is
// logged as an error.
template <class Event>
LogLevel LevelOf(Event event) {
    return event == Event::Failed ? LogLevel::Error : LogLevel::Info;
}

// Only the tagged line gets the thread flag: "OnRewardVideoCached" becomes "OnRewardVideoCached on
// main thread: True" there and stays as it is in the plain line.
void LogStep(const CSJAds& ads, std::string_view text, LogLevel level = LogLevel::Info) {
    LogUtils::LogTagged(ads.WithThread(text), level);
    ads.LogOnMainThread(text);
}

// Unlike in LogStep, both lines carry the thread flag. A reward without extra info leaves nothing
// after the label.
void LogReward(const CSJAds& ads, const PangleVideo::Reward& reward, const char* name,
               const char* extraLabel) {
    const std::string text =
        ads.WithThread(fmt::format("{} verify:{} rewardType:{} {}{}", name, FlagText(reward.valid),
                                   reward.type, extraLabel, reward.extraInfo.value_or("")));
    LogUtils::LogTagged(text);
    ads.LogOnMainThread(text);
}

void LogDownload(const CSJAds& ads, DownloadEvent event) {
    // The event's value is the index, so a new DownloadEvent needs a row at the same position;
    // otherwise this reads past the table or picks the wrong text.
    const DownloadTexts& texts = kDownloadTexts[static_cast<int>(event)];
    LogUtils::LogTagged(fmt::format(fmt::runtime(texts.tagged), FlagText(ads.IsOnMainThread())),
                        LevelOf(event));
    ads.LogOnMainThread(texts.plain);
}

// Agrees to each replay that the network asks about and names its reward: a count of 2 is answered
// with "2个". The count is stored even when there is no answer function to call.
void AllowReplay(CSJAds& ads, int nextPlayAgainCount, const PangleVideo::ReplayAnswer& answer) {
    LogUtils::LogTagged("Reward GetPlayAgainCondition");
    ads.MNextPlayAgainCount = nextPlayAgainCount;
    if (answer) answer({true, "金矿", fmt::format("{}个", nextPlayAgainCount)});
}

/// Shows the video as soon as it has loaded.
class LoadListener : public PangleNetwork::LoadListener {
public:
    LoadListener(CSJAds& ads, RewardAction callback) : ads_(ads), callback_(std::move(callback)) {}

private:
    void OnError(const AdError& error) override {
        // An error without a message is logged with empty text in its place.
        const std::string message = error.message.value_or("");
        LogUtils::LogTagged(
            fmt::format("OnRewardError:{} on main thread:{}", message, FlagText(ads_->IsOnMainThread())),
            LogLevel::Error);
        ads_->LogOnMainThread("OnRewardError: " + message, LogLevel::Error);
    }

    void OnLoaded(std::shared_ptr<PangleVideo> ad) override {
        LogStep(*ads_, "OnRewardVideoAdLoad");
        // After two quick requests the first one's video is showing: only the latest plays.
        ads_->DisposeRewardAd();
        // Has to be stored before ShowReward, which plays whatever rewardAd holds and only logs an
        // error when it is null.
        ads_->rewardAd = std::move(ad);
        CSJRewardAd::ShowReward(*ads_, callback_);
    }

    void OnCached() override { LogStep(*ads_, "OnRewardVideoCached"); }
    void OnCached(const PangleVideo&) override {
        LogUtils::LogTagged(ads_->WithThread("OnRewardVideoCached RewardVideoAd ad"));
    }

    Handle<CSJAds> ads_;
    RewardAction callback_;
};

/// Tells the caller how the played video went.
class ShowListener : public PangleVideo::ShowListener {
public:
    ShowListener(CSJAds& ads, std::weak_ptr<PangleVideo> video, RewardAction callback)
        : ads_(ads), video_(std::move(video)), callback_(std::move(callback)) {}

private:
    void OnEvent(VideoEvent event) override {
        // For example, Clicked has the value 1 and logs "rewardVideoAd bar click" as information,
        // while Failed has the value 5 and logs "rewardVideoAd error" as an error.
        LogStep(*ads_, fmt::format("rewardVideoAd {}", kEventWords[static_cast<int>(event)]), LevelOf(event));
        // Asked for at this point because rewardAd still holds the video; after Closed there would
        // be nothing to query.
        if (event == VideoEvent::Shown) CSJRewardAd::LogMediationInfo(*ads_);
        // A video that a later one has replaced was disposed then, and may close after that one loaded.
        if (event == VideoEvent::Closed && ads_->rewardAd == video_.lock()) ads_->DisposeRewardAd();
        // Failure is the one event that answers the caller. Completed does not, as its verdict
        // comes separately through OnRewardArrived.
        if (event == VideoEvent::Failed && callback_) callback_(false);
    }

    void OnRewardArrived(const PangleVideo::Reward& reward) override {
        LogReward(*ads_, reward, "OnRewardArrived", "extraInfo: ");
        if (callback_) callback_(reward.valid);
    }

    Handle<CSJAds> ads_;
    // A shared pointer would close a cycle between video and listener, and neither would be freed.
    std::weak_ptr<PangleVideo> video_;  // the video owns its listeners
    RewardAction callback_;
};

/// Logs a second video, which earns nothing.
class ReplayListener : public PangleVideo::ShowListener {
public:
    explicit ReplayListener(CSJAds& ads) : ads_(ads) {}

private:
    void OnEvent(VideoEvent event) override {
        // Closing the replay leaves rewardAd alone; the ShowListener takes care of it.
        if (event == VideoEvent::Closed) return LogUtils::LogTagged("OnAdClose");
        const char* word = kEventWords[static_cast<int>(event)];
        LogUtils::LogTagged(ads_->WithThread(fmt::format("again rewardVideoAd {}", word)), LevelOf(event));
        // A skip in replay 0 reads "Callback --> 第 0 次再看 rewardPlayAgain has OnVideoSkip"; the
        // other events use their word from the table.
        ads_->LogOnMainThread(
            fmt::format("Callback --> 第 {} 次再看 rewardPlayAgain {}", ads_->MNowPlayAgainCount,
                        event == VideoEvent::Skipped ? "has OnVideoSkip" : word),
            LevelOf(event));
    }

    void OnRewardArrived(const PangleVideo::Reward& reward) override {
        LogReward(*ads_, reward, "again OnRewardArrived", "extraInfo:");
    }

    Handle<CSJAds> ads_;
};

}  // namespace

void CSJRewardAd::LoadReward(CSJAds& csjAds, bool /*isM*/, RewardAction callback) {
    // Ends the previous video at the request, not when the new one arrives. If two requests are
    // made before either has loaded, both find nothing here, and OnLoaded disposes the first video
    // when the second one comes.
    csjAds.DisposeRewardAd();
    // UserInfo has to be set before a video is requested, since its userId is read here.
    const PangleNetwork::Slot slot{.codeId = Deployment::Current().AdsRewardId,
                                   .userId = std::to_string(UserManager::Instance().UserInfo->userId),
                                   .deepLinks = true,
                                   .imageWidth = kImageWidth,
                                   .imageHeight = kImageHeight,
                                   .vertical = true};
    csjAds.network.LoadVideo(slot, std::make_shared<LoadListener>(csjAds, std::move(callback)));
}

// Needs a video in rewardAd. Without one the action is dropped uncalled. The action goes to the
// show listener alone, so a replay has no way to reach it.
void CSJRewardAd::ShowReward(CSJAds& csjAds, RewardAction action) {
    if (!csjAds.rewardAd) return LogUtils::LogTagged("请先加载广告", LogLevel::Error);
    // The video keeps the callbacks after this function has returned, so they capture a handle and
    // not the reference.
    const Handle<CSJAds> ads = csjAds;
    // Show may report before it returns: the local network sends Shown or Failed from inside this
    // call.
    csjAds.rewardAd->Show({
        .show = std::make_shared<ShowListener>(csjAds, csjAds.rewardAd, std::move(action)),
        .replay = std::make_shared<ReplayListener>(csjAds),
        .download = [ads](DownloadEvent event) { LogDownload(*ads, event); },
        .adEvent = LogUtils::LogAdEvent,
        .replayController = [ads](int count, const auto& answer) { AllowReplay(*ads, count, answer); },
    });
}

// Logs which bids were shown, best, competing and cached, then the load records. Parts that the
// network left out are skipped, so the local video's empty report writes nothing.
void CSJRewardAd::LogMediationInfo(const CSJAds& csjAds) {
    if (!csjAds.rewardAd) return;
    const MediationReport report = csjAds.rewardAd->Mediation();
    if (report.shown) LogUtils::LogMediationAdEcpmInfo(*report.shown, "GetShowEcpm");
    if (report.best) LogUtils::LogMediationAdEcpmInfo(*report.best, "GetBestEcpm");
    for (const EcpmRecord& bid : report.multiBidding)
        LogUtils::LogMediationAdEcpmInfo(bid, "GetMultiBiddingEcpm");
    for (const EcpmRecord& bid : report.cached) LogUtils::LogMediationAdEcpmInfo(bid, "GetCacheList");
    for (const AdLoadRecord& load : report.loads) LogUtils::LogAdLoadInfo(load);
}
