#include "services/login/LocalLogin.h"

#include "engine/core/Preferences.h"
#include "engine/scene/World.h"
#include "services/ReplyLater.h"
#include "services/login/StandInLoginPanel.h"

using namespace engine;

namespace {

constexpr const char* kLoggedInKey = "StandInLogin";
constexpr const char* kToken = "local-token";
constexpr const char* kPlayerId = "local-player";

/// Replies with the error, or else with `value` while the player is logged in.
template <class T>
void Answer(Owner owner, LoginService::Reply<T> reply, const std::optional<LoginError>& error, T value) {
    LoginResult<T> result{.error = error};
    if (!error && LocalLogin::IsLoggedIn()) result.value = std::move(value);
    ReplyLater(owner, [reply, result] { reply(result); });
}

}  // namespace

bool LocalLogin::IsLoggedIn() {
    return World::Current().GetPreferences().GetBool(kLoggedInKey);
}

void LocalLogin::FetchStoredToken(Owner owner, Reply<AccessToken> reply) {
    Answer(owner, std::move(reply), tokenError, {kToken});
}

void LocalLogin::LogIn(Owner owner, Reply<AccessToken> reply) {
    StandInLoginPanel::Ask(this, [this, owner, reply](bool confirmed) {
        const auto error =
            confirmed ? loginError : LoginError{LoginError::kCancelled, "the player cancelled"};
        if (!error) World::Current().GetPreferences().SetBool(kLoggedInKey, true);
        Answer(owner, reply, error, {kToken});
    });
}

void LocalLogin::FetchProfile(Owner owner, Reply<Profile> reply) {
    Answer(owner, std::move(reply), profileError, {kPlayerId});
}

void LocalLogin::LogOut() {
    World::Current().GetPreferences().Remove(kLoggedInKey);
}
