#pragma once

#include "services/ads/local/LocalAdNetwork.h"
#include "services/ads/pangle/PangleNetwork.h"

/// Stands in for the Pangle network: its videos are the placeholder, and nothing leaves the machine.
class LocalPangleNetwork : public PangleNetwork, public LocalAdNetwork {
public:
    void Init(const Config&) override {}
    void Start(std::function<void(bool, const std::string&)> done) override;
    void LoadVideo(const Slot& slot, std::shared_ptr<LoadListener> listener) override;
};
