#include "app/GameManager.h"
#include "app/GameTest.h"
#include "app/framework/GlobalSetting.h"
#include "app/procedures/Procedures.h"
#include "data/progression/UserManager.h"
#include "engine/ui/PanelManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/local/LocalPangleNetwork.h"
#include "services/ads/local/LocalTapAdNetwork.h"
#include "services/ads/local/StandInVideoPanel.h"
#include "ui/panels/EnergyNotEnoughPop.h"

using namespace engine;
using namespace testing;

namespace {

constexpr double kReplies = 0.5;  // seconds in which a stand-in has answered all that it was asked

class AdsTest : public GameTest {
protected:
    // The settings are read at launch, so they have to be written first.
    void LaunchOn(const std::string& network) {
        settings = fmt::format(R"({{"AdsType": "{}"}})", network);
        Launch();
    }

    // Returns at once, before the network has answered. Play is the same with the wait for the
    // answer added.
    void Request() {
        AdsManager::Instance().PlayRewardVideoAd(Deployment::Current().TAPADN_REWARD_ID_ENERGY, caller,
                                                 [this](bool rewarded) { outcomes.push_back(rewarded); });
    }
    void Play() {
        Request();
        RunFor(kReplies);
    }
    // Lets a video that is already showing run to its end.
    void Watch() { RunFor(StandInVideoPanel::kLength); }
    static bool IsShowing() { return PanelManager::Get<StandInVideoPanel>() != nullptr; }

    Lifetime caller;
    std::vector<bool> outcomes;
};

/// What holds on both networks.
class AdNetworkTest : public AdsTest, public WithParamInterface<const char*> {
protected:
    // The parameter is a plain character pointer, so one side must be a string for the text to be
    // compared and not the address.
    bool IsTapAd() const { return GetParam() == std::string("TapAd"); }
    // The cast to a reference throws if another kind of network is installed, so a wrong setup
    // fails at once.
    LocalAdNetwork& Network() const {
        AdsManager& ads = AdsManager::Instance();
        if (IsTapAd()) return dynamic_cast<LocalAdNetwork&>(*ads.tapAdNetwork);
        return dynamic_cast<LocalAdNetwork&>(*ads.pangleNetwork);
    }
    // The wait lets the network finish its start, so that a request made afterwards is not turned
    // away. A test that needs the unfinished start calls LaunchOn alone.
    void Start() {
        LaunchOn(GetParam());
        RunFor(kReplies);
    }
};

INSTANTIATE_TEST_SUITE_P(Both, AdNetworkTest, Values("TapAd", "CSJ"),
                         [](const auto& run) { return run.param; });

TEST_P(AdNetworkTest, TheCallerGetsTheNetworksVerdict) {
    enum Story { Watched, Invalid, Skipped, Fails, SceneChanges, CallerGoes };
    // An empty list means that the caller hears nothing. The networks differ only when the video
    // fails: Pangle answers false and TapAd gives no answer. The first story is repeated at the
    // end to show that a reward can still be earned after all the others.
    const struct {
        Story story;
        std::vector<bool> onTapAd, onPangle;
    } cases[] = {{Watched, {true}, {true}}, {Invalid, {false}, {false}}, {Skipped, {}, {}},
                 {Fails, {}, {false}},      {SceneChanges, {}, {}},      {CallerGoes, {}, {}},
                 {Watched, {true}, {true}}};
    // One launch, so that each story also shows that the one before has left the network usable.
    Start();
    // Braces would upset a logger that took the network's message for a format string, so the text
    // must come out unchanged.
    Network().rewardMessage = "{braces}";
    for (const auto& [story, onTapAd, onPangle] : cases) {
        SCOPED_TRACE(story);
        outcomes.clear();
        log.ClearLines();
        Network().rewardValid = story != Invalid;
        Network().videoFails = story == Fails;
        Play();
        EXPECT_EQ(IsShowing(), story != Fails);
        if (story == Skipped) Click("StandInVideoPanel/Button_Skip");
        if (story == SceneChanges) GameManager::Procedure->ChangeProcedure<ProcedureMain>();
        // The video plays on and the network still gives its verdict, but with the lifetime ended
        // the callback must not run.
        if (story == CallerGoes) caller.Reset();
        // This runs even when the video is already gone, so that a late answer would still show up
        // below.
        Watch();

        EXPECT_FALSE(IsShowing());
        EXPECT_EQ(outcomes, IsTapAd() ? onTapAd : onPangle);
        // The bool counts as 0 or 1, so the line must appear exactly once or not at all. TapAd
        // also logs it when the caller has gone, because the reward itself was granted.
        EXPECT_EQ(log.Count("观看广告成功"), IsTapAd() && (story == Watched || story == CallerGoes));
        // Each video that was shown is closed once, whether it was watched, skipped or cut off by
        // the scene change.
        EXPECT_EQ(log.Count(IsTapAd() ? "OnAdClose" : "rewardVideoAd close on"), story != Fails);
        // The message comes with the verdict, so it is logged for a refused reward too, but not
        // after a skip or a scene change.
        EXPECT_EQ(log.Count("{braces}") > 0, story == Watched || story == Invalid || story == CallerGoes);
        // Only a failed video on Pangle logs an error. Taking the errors here also keeps one
        // story's error out of the next one's count.
        EXPECT_THAT(log.TakeErrors(), SizeIs(story == Fails && !IsTapAd()));
    }
}

TEST_P(AdNetworkTest, ALoadErrorIsOnlyLogged) {
    // Set before the start, so that loading fails from the first attempt on. Only the code is
    // given: the missing message shows as NULL in TapAd's line and as nothing in Pangle's.
    Network().loadError = AdError{.code = 7};
    Start();
    Play();
    EXPECT_FALSE(IsShowing());
    EXPECT_THAT(outcomes, IsEmpty());
    const std::vector<std::string> onTapAd = {"加载激励视频错误! 错误 code: 7 message: NULL"};
    const std::vector<std::string> onPangle = {"[Pangle] OnRewardError: on main thread:True",
                                               "OnRewardError: "};
    EXPECT_EQ(log.TakeErrors(), IsTapAd() ? onTapAd : onPangle);
    EXPECT_EQ(log.Count(Deployment::Current().TAPADN_MEDEL_KEY), 0);
}

TEST_P(AdNetworkTest, RepeatedRequestsEarnOneRewardForTheLatestEvenWhilePaused) {
    Start();
    // The game asks for videos while it is paused, so answers and playback must not depend on
    // scaled time.
    Time::SetScale(0);
    // The next request follows without any time passing, so this one is replaced before it can be
    // answered.
    AdsManager::Instance().PlayRewardVideoAd(Deployment::Current().TAPADN_REWARD_ID_REVIVE, caller, [](bool) {
        ADD_FAILURE() << "a replaced request was answered";
    });
    Play();
    Request();
    Play();
    Watch();
    // Three requests were made through the recording callback, yet exactly one answer may arrive.
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_FALSE(IsShowing());
}

TEST_P(AdNetworkTest, TheVideoBlocksTheEnergyPopupAndThenEarnsOneEnergy) {
    Start();
    UserManager& user = UserManager::Instance();
    // Takes away all the energy there is, so the 1 found at the end is what the video earned.
    user.SubEnergy(user.UserInfo->energy);
    PanelManager::Open<EnergyNotEnoughPop>(UILayer::PopUp);
    RunFor(kReplies);
    Click("EnergyNotEnoughPop/Ani/Button_Ads");
    RunFor(kReplies);
    EXPECT_FALSE(IsReachable(UiObject("EnergyNotEnoughPop/Ani/Button_Ads")));
    // A click in the corner while the video is up must not disturb it or the reward.
    ClickAt({5, 5});
    Watch();
    EXPECT_EQ(user.UserInfo->energy, 1);
    EXPECT_EQ(PanelManager::Get<EnergyNotEnoughPop>(), nullptr);
}

TEST_F(AdsTest, WithoutAStartedNetworkARequestOnlyLogs) {
    LaunchOn("None");
    Play();
    // Counted before the loop, so the two lines belong to the request made with no network chosen.
    EXPECT_EQ(log.Count("观看广告"), 2);
    for (const AdsType late : {AdsType::TapAd, AdsType::CSJ}) {
        // Choosing a network after the launch does not start it, so these requests must also end
        // without a video or an answer.
        GlobalSetting::Instance().AdsType = late;
        Play();
    }
    EXPECT_FALSE(IsShowing());
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(AdsTest, TapAdPlaysNothingBeforeItsStartOrForAnUnknownSpace) {
    LaunchOn("TapAd");
    // There is no wait after the launch, so the request meets a network that is still starting.
    // The half second inside Play then lets the start finish, which the next lines rely on.
    Play();
    EXPECT_EQ(log.Count("[TapAd] TapAd 需要先初始化! | Time: "), 1);
    EXPECT_EQ(log.Count("TapAd 初始化完毕"), 2);
    // Both spaces are one, so the second preload has replaced the first.
    EXPECT_EQ(log.Count("素材 Cached 完毕! ad != null: True Thread On MainThread: True"), 1);

    // No video was loaded for this space, so the request ends with one logged error. The null
    // callback is not needed, as no answer follows.
    AdsManager::Instance().PlayRewardVideoAd(42, caller, nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("[AdEvent] 未加载好视频,无法播放!"));
    EXPECT_FALSE(IsShowing());
}

/// The stand-ins, keeping what they are handed.
struct TapAdSpy : LocalTapAdNetwork {
    void Init(const Config& givenConfig, const Privacy& givenPrivacy) override {
        config = givenConfig;
        privacy = givenPrivacy;
        LocalTapAdNetwork::Init(config, privacy);
    }
    std::shared_ptr<TapAdVideo> CreateVideo(const Request& given) override {
        return LocalTapAdNetwork::CreateVideo(requests.emplace_back(given));
    }

    Config config;
    Privacy privacy;
    std::vector<Request> requests;
};

// Passes nothing on. The load listener is dropped, so no video arrives and no callback runs; the
// test looks only at the values handed over.
struct PangleSpy : LocalPangleNetwork {
    void Init(const Config& given) override { config = given; }
    void LoadVideo(const Slot& given, std::shared_ptr<LoadListener>) override { slot = given; }

    Config config;
    Slot slot;
};

TEST_F(AdsTest, TapAdGetsTheDeploymentsValuesAndNothingOfTheDevice) {
    auto network = std::make_unique<TapAdSpy>();
    // Moving the pointer does not move the object, so this reference holds for as long as the
    // manager keeps the network.
    const TapAdSpy& spy = *network;
    AdsManager::Instance().tapAdNetwork = std::move(network);
    // The two reward spaces get different numbers here so that the two preloads can be told apart.
    settings = R"({"AdsType": "TapAd", "ChannelType": "TapTap", "clientId": "client", "TAPADN_MEDEL_ID": 7,
        "TAPADN_MEDEL_NAME": "name", "TAPADN_MEDEL_KEY": "secret", "TapAdRewardName": "prize",
        "TAPADN_REWARD_ID_ENERGY": 1, "TAPADN_REWARD_ID_REVIVE": 2})";
    Launch();
    // Set after the launch but before any time has passed. The requests still carry 42, so they
    // are built only once the network has started.
    UserManager::Instance().UserInfo->userId = 42;
    RunFor(kReplies);

    // FieldsAre needs a matcher for each field in order of declaration, so a field added to the
    // struct stops this from compiling until someone decides what it should hold.
    EXPECT_THAT(spy.config, FieldsAre(7, "name", "secret", true, "1", "TapTap", "client"));
    const auto none = Eq(std::nullopt);
    // Each permission is refused and the optional values stay unset, so nothing is disclosed even
    // when the game says nothing about it.
    EXPECT_THAT(spy.privacy, FieldsAre(false, false, false, false, false, false, "", none, none, none));
    EXPECT_THAT(spy.requests,
                ElementsAre(FieldsAre(1, "{}", "prize", 9, "42"), FieldsAre(2, "{}", "prize", 9, "42")));
    // The secret goes to the network but must not reach the log.
    EXPECT_EQ(log.Count("secret"), 0);
}

TEST_F(AdsTest, PangleGetsTheDeploymentsValuesAndNothingOfTheDevice) {
    auto network = std::make_unique<PangleSpy>();
    const PangleSpy& spy = *network;
    AdsManager::Instance().pangleNetwork = std::move(network);
    // No AdsType is given, so the test also relies on Pangle being the default network.
    settings = R"({"AppId": "app", "TAPADN_MEDEL_NAME": "name", "AdsRewardId": "slot",
        "PangleLocalConfig": "secret", "PangleChannel": "channel", "PangleSubChannel": "sub",
        "PangleUserId": "user", "PangleUserValueGroup": "group"})";
    Launch();
    UserManager::Instance().UserInfo->userId = 42;
    // The slot is filled only when a video is loaded, so one has to be requested.
    Play();

    const auto segment = FieldsAre(18, "male", "channel", "sub", "user", "group",
                                   ElementsAre(Pair("customKey", "customValue")));
    const auto privacy = FieldsAre(false, false, 39.4, 115.7, false, false, false, false);
    EXPECT_THAT(spy.config, FieldsAre("app", "name", true, false, 0, true, false, ElementsAre(4, 3, 5),
                                      FieldsAre("secret", segment), privacy));
    EXPECT_THAT(spy.slot, FieldsAre("slot", "42", true, 1080, 1920, true));
    EXPECT_EQ(log.Count("secret"), 0);
}

/// A video with all that the placeholder lacks: bids, a replay and an app to download.
struct RichVideo : PangleVideo {
    // Keeps the listeners and calls none of them, so the test decides which event comes and when.
    void Show(Listeners given) override { listeners = std::move(given); }
    // The custom data is given as b before a, and the log must keep that order.
    MediationReport Mediation() const override {
        return {.best = EcpmRecord{.sdkName = "one", .customData = {{"b", "2"}, {"a", "1"}}},
                .loads = {{.adnName = "two", .errCode = 3}}};
    }
    void Dispose() override { disposed = true; }

    Listeners listeners;
    bool disposed = false;
};

struct RichNetwork : LocalPangleNetwork {
    // Answers within the call, with the same video each time.
    void LoadVideo(const Slot&, std::shared_ptr<LoadListener> listener) override {
        listener->OnLoaded(video);
    }

    std::shared_ptr<RichVideo> video = std::make_shared<RichVideo>();
};

TEST_F(AdsTest, PanglesReportsReplaysAndDownloadsAreLoggedAndEarnNothing) {
    auto network = std::make_unique<RichNetwork>();
    // Refers to the listeners inside the video, which stay empty until Show is called during Play.
    // It must be taken before the network is moved away.
    const PangleVideo::Listeners& listeners = network->video->listeners;
    AdsManager::Instance().pangleNetwork = std::move(network);
    LaunchOn("CSJ");
    Play();
    // Drops the lines of the launch and the request, so the list below holds only what the events
    // cause.
    log.ClearLines();

    PangleVideo::ReplayOffer offer;
    listeners.show->OnEvent(VideoEvent::Shown);
    // The controller hands its offer back through the callback, and the number passed in returns
    // in the offer's text: 2 becomes "2个".
    listeners.replayController(2, [&](const auto& given) { offer = given; });
    listeners.replay->OnEvent(VideoEvent::Skipped);
    // Even a valid verdict earns nothing here, because it arrives on the listener for the replay
    // and not on the one for the first showing.
    listeners.replay->OnRewardArrived({.valid = true});
    listeners.download(DownloadEvent::Finished);

    EXPECT_THAT(offer, FieldsAre(true, "金矿", "2个"));
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_THAT(
        log.Lines(),
        ElementsAre(
            "[Pangle] rewardVideoAd show on main thread: True", "rewardVideoAd show",
            AllOf(StartsWith("[Pangle] GetBestEcpm,\nsdkName: one,\ncustomSdkNam: ,"),
                  EndsWith(",\ncustomData: b: 2 a: 1 ")),
            "[Pangle] GetAdLoadInfo,\nmediationRit: ,\nadnName: two,\nadType: ,\nerrCode: 3,\nerrMsg: ",
            "[Pangle] Reward GetPlayAgainCondition", "[Pangle] again rewardVideoAd skip on main thread: True",
            "Callback --> 第 0 次再看 rewardPlayAgain has OnVideoSkip",
            "[Pangle] again OnRewardArrived verify:True rewardType:0 extraInfo: on main thread: True",
            "again OnRewardArrived verify:True rewardType:0 extraInfo: on main thread: True",
            "[Pangle] OnDownloadFinished 下载完成  on main thread: True", "下载完成"));
}

/// Loads a new video for each play, and closes none of them by itself.
struct ManyVideosNetwork : LocalPangleNetwork {
    // Each load adds a separate video, so the test can tell which one was disposed.
    void LoadVideo(const Slot&, std::shared_ptr<LoadListener> listener) override {
        listener->OnLoaded(videos.emplace_back(std::make_shared<RichVideo>()));
    }

    std::vector<std::shared_ptr<RichVideo>> videos;
};

TEST_F(AdsTest, APangleVideosCloseDisposesThatVideoAndNoOther) {
    auto network = std::make_unique<ManyVideosNetwork>();
    const std::vector<std::shared_ptr<RichVideo>>& videos = network->videos;
    AdsManager::Instance().pangleNetwork = std::move(network);
    LaunchOn("CSJ");
    Play();
    Play();
    ASSERT_THAT(videos, SizeIs(2));
    EXPECT_TRUE(videos[0]->disposed) << "by the second play";

    // The first video has already been replaced. If its listener acted on the current video and
    // not on its own, this event would dispose the second one while it is in use.
    videos[0]->listeners.show->OnEvent(VideoEvent::Closed);  // late, as a network may close it
    EXPECT_FALSE(videos[1]->disposed);
    videos[1]->listeners.show->OnEvent(VideoEvent::Closed);
    EXPECT_TRUE(videos[1]->disposed);
}

}  // namespace
