#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Handle.h"

/// Why a request to the login service failed.
struct LoginError {
    static constexpr int kCancelled = 80002;

    std::optional<int> code;  // none when the failure is not the service's own
    std::string message;
};

/// The answer to a request. With neither a value nor an error, the service has nothing of the kind.
template <class T>
struct LoginResult {
    std::optional<T> value;
    std::optional<LoginError> error;
};

/// What the game needs of the TapTap login. Each reply comes later, on the main thread, unless its owner has
/// gone. A real one is plugged in through `GameSDKManager::login`.
class LoginService {
public:
    struct AccessToken {
        std::string text;
    };
    struct Profile {
        std::string unionid;
    };
    template <class T>
    using Reply = std::function<void(const LoginResult<T>&)>;

    virtual ~LoginService() = default;

    virtual void Init(const std::string& clientId) = 0;
    /// The token of a login that the service remembers.
    virtual void FetchStoredToken(engine::Owner owner, Reply<AccessToken> reply) = 0;
    /// Asks the player, in the service's own dialog.
    virtual void LogIn(engine::Owner owner, Reply<AccessToken> reply) = 0;
    virtual void FetchProfile(engine::Owner owner, Reply<Profile> reply) = 0;
    virtual void LogOut() = 0;
};
