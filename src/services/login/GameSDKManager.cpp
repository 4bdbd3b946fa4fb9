#include "services/login/GameSDKManager.h"

#include "app/framework/Deployment.h"
#include "engine/scene/World.h"
#include "services/login/LocalAntiAddiction.h"
#include "services/login/LocalLogin.h"

using namespace engine;

GameSDKManager::GameSDKManager()
    : login(std::make_unique<LocalLogin>()), antiAddiction(std::make_unique<LocalAntiAddiction>()) {}

const std::string& GameSDKManager::clientId() {
    return Deployment::Current().clientId;
}

void GameSDKManager::InitSDK() {
    if (hasInit) return;
    login->Init(clientId());
    antiAddiction->Init({.gameId = clientId(), .showSwitchAccount = false, .reportAgeRange = true});
    antiAddiction->SetHandler(
        [owner = Owner(this), callback = AntiAddictionCallback](int code, const std::string& message) {
            // At the end of the process a result may come after the world has gone: nobody waits for it.
            if (callback) World::PostToCurrent(owner, [=] { callback(code, message); });
        });
    hasInit = true;
}

void GameSDKManager::StartAntiAddiction(const std::string& userIdentifier) {
    hasCheckedAntiAddiction = false;
    antiAddiction->Start(userIdentifier);
}
