#pragma once

#include "services/login/LoginService.h"

/// Stands in for the TapTap login: one local player, remembered in the preferences.
class LocalLogin : public LoginService, public engine::Tracked {
public:
    // Each one that is set makes its request fail.
    std::optional<LoginError> tokenError, loginError, profileError;

    void Init(const std::string&) override {}
    void FetchStoredToken(engine::Owner owner, Reply<AccessToken> reply) override;
    void LogIn(engine::Owner owner, Reply<AccessToken> reply) override;
    void FetchProfile(engine::Owner owner, Reply<Profile> reply) override;
    void LogOut() override;

    static bool IsLoggedIn();
};
