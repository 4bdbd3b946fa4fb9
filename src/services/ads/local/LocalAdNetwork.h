#pragma once

#include "engine/scene/Handle.h"
#include "services/ads/AdTypes.h"

/// Base of the two stand-in networks: what they answer. As it comes, a video watched to its end is rewarded.
class LocalAdNetwork : public engine::Tracked {
public:
    std::optional<AdError> loadError;
    bool videoFails = false;
    bool rewardValid = true;
    // What comes with the verdict on a reward.
    int rewardCode = 0;
    std::optional<std::string> rewardMessage;
};
