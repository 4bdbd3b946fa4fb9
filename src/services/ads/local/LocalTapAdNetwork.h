#pragma once

#include "services/ads/local/LocalAdNetwork.h"
#include "services/ads/tapad/TapAdNetwork.h"

/// Stands in for the TapAd network: its videos are the placeholder, and nothing leaves the machine.
class LocalTapAdNetwork : public TapAdNetwork, public LocalAdNetwork {
public:
    void Init(const Config& config, const Privacy& privacy) override;
    bool IsInitialised() const override { return initialised_; }
    std::shared_ptr<TapAdVideo> CreateVideo(const Request& request) override;

private:
    bool initialised_ = false;
};
