#include <thread>

#include "app/GameTest.h"
#include "engine/ui/PanelManager.h"
#include "services/login/GameSDKManager.h"
#include "services/login/LocalAntiAddiction.h"
#include "services/login/LocalLogin.h"
#include "services/login/StandInLoginPanel.h"
#include "ui/panels/LoginPanel.h"

using namespace engine;
using namespace testing;

namespace {

constexpr const char* kStart = "LoginPanel/Tran_ButtonList/Button_Start";
constexpr const char* kTapTap = "LoginPanel/Tran_ButtonList/Button_TapTap";

class LoginTest : public GameTest {
protected:
    // Chosen here because each launch reads the settings, and these tests need the channel with
    // the login button.
    LoginTest() { settings = R"({"ChannelType": "TapTap"})"; }

    // The cast throws if the manager holds another kind of login, so a changed default shows up at
    // once.
    static LocalLogin& Login() { return dynamic_cast<LocalLogin&>(*GameSDKManager::Instance().login); }
    static LocalAntiAddiction& Check() {
        return dynamic_cast<LocalAntiAddiction&>(*GameSDKManager::Instance().antiAddiction);
    }

    /// Lets the panels come in and the services answer.
    void Settle() { RunFor(1); }
    // Agreement has to come first, since the login button opens nothing without it, as the first
    // test shows.
    void LaunchAndAgree() {
        Launch();
        Settle();
        Click("LoginPanel/Tran_Privacy/Button_PrivacyAgree");
    }
    // The login panel must cover the button while it is open, so a second login cannot be begun.
    // The answer names the button that closes the panel.
    void LogIn(const std::string& answer = "Button_Confirm") {
        Click(kTapTap);
        Settle();
        EXPECT_FALSE(IsReachable(UiObject(kTapTap)));
        Click("StandInLoginPanel/Ani/" + answer);
        Settle();
    }
    // Also checks on each call that exactly one of the two buttons is active, so the player is
    // never left with both or neither.
    static bool MayStart() {
        EXPECT_NE(UiObject(kStart).IsActive(), UiObject(kTapTap).IsActive());
        return UiObject(kStart).IsActive();
    }
};

TEST_F(LoginTest, APlayerAgreesLogsInAndIsRememberedAtTheNextStart) {
    Launch();
    Settle();
    Click(kTapTap);
    EXPECT_EQ(PanelManager::Get<StandInLoginPanel>(), nullptr);

    Click("LoginPanel/Tran_Privacy/Button_PrivacyAgree");
    LogIn("Button_Cancel");
    EXPECT_EQ(log.Count("取消登录"), 1);
    EXPECT_FALSE(MayStart());
    LogIn();
    EXPECT_TRUE(MayStart());

    Restart();
    // The stored login has not been confirmed yet, so the start button must wait for the services
    // to answer.
    EXPECT_FALSE(MayStart());
    Settle();
    EXPECT_TRUE(MayStart());
}

TEST_F(LoginTest, OnlyAPassedCheckLetsThePlayerStart) {
    // A refused player mostly stays logged in; only 9002 logs him out. The passing code has to
    // stand last, because it hides the login button that the next row would click.
    const struct {
        int code;
        bool mayStart, loggedIn, isLogged;
    } cases[] = {{1000, false, true, false},  {1001, false, true, false}, {1030, false, true, true},
                 {1050, false, true, true},   {1100, false, true, false}, {1200, false, true, false},
                 {9002, false, false, false}, {500, true, true, false}};
    LaunchAndAgree();
    for (const auto& [code, mayStart, loggedIn, isLogged] : cases) {
        SCOPED_TRACE(code);
        log.ClearLines();
        Check().resultCode = code;
        LogIn();
        EXPECT_EQ(MayStart(), mayStart);
        EXPECT_EQ(GameSDKManager::Instance().hasCheckedAntiAddiction, mayStart);
        EXPECT_EQ(LocalLogin::IsLoggedIn(), loggedIn);
        EXPECT_EQ(log.Count("其他可选回调") > 0, isLogged);
    }
    // A stop reported later takes the permission back, even though the check had been passed.
    Check().Report(AntiAddictionCode::kRealNameStopped);
    RunFrames();
    EXPECT_FALSE(MayStart());
}

TEST_F(LoginTest, AFailedRequestIsLoggedAndLeavesTheLoginButton) {
    const struct {
        std::optional<LoginError> LocalLogin::*request;
        const char* line;
    } cases[] = {{&LocalLogin::loginError, "encounter exception: 7 message: offline"},
                 {&LocalLogin::profileError, "获取 Profile 信息出现异常：offline"}};
    // Set before the launch, because the stored token is looked up at the start.
    Login().tokenError = LoginError{};
    LaunchAndAgree();
    EXPECT_EQ(log.Count("本地无有效 token"), 1);
    for (const auto& [request, line] : cases) {
        SCOPED_TRACE(line);
        Login().*request = LoginError{7, "offline"};
        LogIn();
        EXPECT_EQ(log.Count(line), 1);
        EXPECT_FALSE(MayStart());
        EXPECT_FALSE(LocalLogin::IsLoggedIn());
        // Without this the second row would already fail at the login and never reach the profile
        // request.
        Login().*request = std::nullopt;
    }
    // A failure must not be logged as if the player had cancelled.
    EXPECT_EQ(log.Count("取消登录"), 0);
}

TEST_F(LoginTest, AResultFromAnotherThreadWaitsForTheMainThread) {
    LaunchAndAgree();
    // The thread has ended before the check below, so the result has been reported by then and is
    // only waiting for a frame on the main thread.
    std::thread([&check = Check()] { check.Report(AntiAddictionCode::kPassed); }).join();
    EXPECT_FALSE(MayStart());
    RunFrames();
    EXPECT_TRUE(MayStart());
}

TEST_F(LoginTest, AResultAfterTheGameHasEndedIsDroppedOnAnyThread) {
    /// Keeps the handler that the game gives, as a real service does until the process ends.
    struct LastingCheck : LocalAntiAddiction {
        // Stores the handler in a shared object, so the test can still call it after the game has
        // destroyed the service.
        void SetHandler(Handler handler) override { *kept = std::move(handler); }
        std::shared_ptr<Handler> kept = std::make_shared<Handler>();
    };
    auto check = std::make_unique<LastingCheck>();
    const std::shared_ptr<AntiAddictionService::Handler> handler = check->kept;
    GameSDKManager::Instance().antiAddiction = std::move(check);
    LaunchAndAgree();
    // An empty handler would make the calls below meaningless, so the test stops here.
    ASSERT_TRUE(*handler);
    // No assertion follows the two calls; getting through both without a crash or a logged error
    // is the test.
    Quit();
    (*handler)(AntiAddictionCode::kPlayTimeUsedUp, "on the main thread");
    std::thread([&] { (*handler)(AntiAddictionCode::kPlayTimeUsedUp, "on the service's thread"); }).join();
}

TEST_F(LoginTest, ResultsThatOutliveThePanelTouchNothing) {
    LaunchAndAgree();
    Click(kTapTap);
    // Closes the panels while the login is still open. Its result must then be dropped, and the
    // closing must not count as a cancellation.
    PanelManager::CloseAll();
    RunFrames();
    Check().Report(AntiAddictionCode::kPassed);
    Settle();
    EXPECT_FALSE(LocalLogin::IsLoggedIn());
    EXPECT_EQ(log.Count("取消登录"), 0);
    EXPECT_EQ(World::Current().FailureCount(), 0);
}

TEST_F(LoginTest, OnlyAWebAddressReachesTheBrowser) {
    std::vector<std::string> opened;
    // Replaces the way to the browser, so the addresses are recorded and nothing is opened.
    platform.openUrl = [&](const std::string& address) { opened.push_back(address); };
    LaunchAndAgree();
    for (const char* address :
         {"https://a.example/", "HTTP://b.example/", "file:///etc/passwd", "httpx", ""}) {
        Deployment::Current().PrivacyURl = address;
        Click("LoginPanel/Tran_Privacy/Policy/Button_Privacy");
    }
    // The scheme is compared without regard to case, and the address is passed on unchanged. The
    // other three, "httpx" and the empty one among them, each log an error.
    EXPECT_THAT(opened, ElementsAre("https://a.example/", "HTTP://b.example/"));
    EXPECT_THAT(log.TakeErrors(), SizeIs(3));
}

}  // namespace
