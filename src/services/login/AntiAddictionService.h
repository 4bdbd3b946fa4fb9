#pragma once

#include <functional>
#include <string>

/// The results of a check, in the service's own numbering.
struct AntiAddictionCode {
    static constexpr int kPassed = 500;
    static constexpr int kExited = 1000;
    static constexpr int kSwitchAccount = 1001;
    static constexpr int kOutsidePlayPeriod = 1030;
    static constexpr int kPlayTimeUsedUp = 1050;
    static constexpr int kAgeLimit = 1100;
    static constexpr int kBadClientOrNetwork = 1200;
    static constexpr int kRealNameStopped = 9002;
};

/// What the game needs of the check of a player's age, real name and play time. A real one is plugged in
/// through `GameSDKManager::antiAddiction`.
class AntiAddictionService {
public:
    struct Config {
        std::string gameId;
        bool showSwitchAccount = false;
        bool reportAgeRange = false;
    };
    using Handler = std::function<void(int code, const std::string& message)>;

    virtual ~AntiAddictionService() = default;

    virtual void Init(const Config& config) = 0;
    /// It may be called on any thread, for as long as the game runs.
    virtual void SetHandler(Handler handler) = 0;
    /// Checks a logged-in player, with the service's own dialogs.
    virtual void Start(const std::string& userIdentifier) = 0;
};
