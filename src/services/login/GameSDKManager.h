#pragma once

#include <memory>
#include <string>

#include "app/framework/ManagerSingleton.h"
#include "services/login/AntiAddictionService.h"
#include "services/login/LoginService.h"

/// Starts the TapTap channel's login and anti-addiction services, and knows whether the player has passed.
class GameSDKManager : public ManagerSingleton<GameSDKManager> {
public:
    // Local stand-ins; replace them before the boot to connect the real services.
    std::unique_ptr<LoginService> login;
    std::unique_ptr<AntiAddictionService> antiAddiction;

    /// A deployment setting.
    static const std::string& clientId();

    bool hasCheckedAntiAddiction = false;
    /// Runs on the main thread. Only the one that is set at the first InitSDK is ever called.
    AntiAddictionService::Handler AntiAddictionCallback;

    void InitSDK();
    void StartAntiAddiction(const std::string& userIdentifier);

private:
    friend ManagerSingleton;
    GameSDKManager();

    bool hasInit = false;
};
