#pragma once

#include <functional>
#include <optional>
#include <string>

/// Learns whether the reward is earned.
using RewardAction = std::function<void(bool)>;

/// What happens to a video on either network, apart from its reward.
enum class VideoEvent { Shown, Clicked, Closed, Completed, Skipped, Failed };

/// Why a video could not be loaded.
struct AdError {
    int code = 0;
    std::optional<std::string> message;
};

/// A flag as the ad wrappers' log lines spell it.
inline const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}
