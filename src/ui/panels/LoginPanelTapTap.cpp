/*
 * Takes the player through the TapTap login. A stored token is looked up first, and a player who
 * has one but has not yet been checked goes on to the anti-addiction service under the unionid of
 * the profile. The service's answer comes back as a code through a handler kept in the shared
 * GameSDKManager, and that code decides which button the panel shows. Results arrive in callbacks,
 * so a step starts the next one from inside its own.
 */
#include "engine/core/Log.h"
#include "services/login/GameSDKManager.h"
#include "ui/panels/LoginPanel.h"

using namespace engine;

namespace {

using TokenResult = LoginResult<LoginService::AccessToken>;
using ProfileResult = LoginResult<LoginService::Profile>;

GameSDKManager& Sdk() {
    return GameSDKManager::Instance();
}

// An error without a code is dropped silently. A cancelled login logs two lines, the general one
// and its own.
void LogLoginError(const LoginError& error) {
    if (!error.code) return;
    Log::Info("encounter exception: {} message: {}", *error.code, error.message);
    if (*error.code == LoginError::kCancelled) Log::Info("取消登录");
}

}  // namespace

void LoginPanel::InitTapTap() {
    Tran_Privacy->SetActive(true);
    // The service keeps its handler long after the panel has closed.
    Sdk().AntiAddictionCallback = [panel = Handle<LoginPanel>(this)](int code, const std::string& message) {
        // The handle turns false once the panel is gone, so a late code is then ignored.
        if (panel) panel->AntiAddictionCallback(code, message);
    };
    Sdk().InitSDK();
    TapTap_CheckLoginStatus();
}

void LoginPanel::TapTap_CheckLoginStatus() {
    Sdk().login->FetchStoredToken(this, [this](const TokenResult& token) {
        if (token.error) Log::Info("本地无有效 token");
        // No token means nobody is logged in, so the panel offers the login instead of the start.
        if (!token.value) return ShowStartGameBtn(false);
        if (!Sdk().hasCheckedAntiAddiction) return StartAntiAddiction();
        Sdk().login->FetchProfile(this, [](const ProfileResult&) {});
    });
}

void LoginPanel::TapTapLogin(Action callback) {
    Sdk().login->LogIn(this, [this, callback](const TokenResult& token) {
        if (token.value) callback();
        if (token.error) LogLoginError(*token.error);
        // Whoever is logged in is checked, even after a failure; a fresh login is thus checked twice.
        Sdk().login->FetchProfile(this, [](const ProfileResult& profile) {
            if (profile.value) Sdk().antiAddiction->Start(profile.value->unionid);
        });
    });
}

// The check needs a unionid. Without a profile there is none, so the player is logged out and has
// to log in again.
void LoginPanel::StartAntiAddiction() {
    Sdk().login->FetchProfile(this, [this](const ProfileResult& profile) {
        if (profile.error) Log::Info("获取 Profile 信息出现异常：{}", profile.error->message);
        if (profile.value) return Sdk().StartAntiAddiction(profile.value->unionid);
        Sdk().login->LogOut();
        ShowStartGameBtn(false);
    });
}

void LoginPanel::AntiAddictionCallback(int code, const std::string& /*errorMsg*/) {
    switch (code) {
        case AntiAddictionCode::kPassed:
            // Kept in the shared manager rather than in the panel, so a later pass through
            // TapTap_CheckLoginStatus does not start the check again.
            Sdk().hasCheckedAntiAddiction = true;
            ShowStartGameBtn(true);
            break;
        case AntiAddictionCode::kRealNameStopped:
            Sdk().login->LogOut();
            ShowStartGameBtn(false);
            break;
        case AntiAddictionCode::kExited:
        case AntiAddictionCode::kSwitchAccount:
        case AntiAddictionCode::kAgeLimit:
        case AntiAddictionCode::kBadClientOrNetwork: break;
        default: Log::Info("其他可选回调");
    }
}
