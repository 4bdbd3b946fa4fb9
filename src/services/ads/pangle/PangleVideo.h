#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "services/ads/AdTypes.h"

/// Named texts, in the order in which the network gives them.
using AdAttributes = std::vector<std::pair<std::string, std::string>>;

/// What one source of ads bid for a showing.
struct EcpmRecord {
    std::string sdkName, customSdkName, slotId, levelTag, ecpm;
    int reqBiddingType = 0;
    std::string errorMsg, requestId, ritType, segmentId, channel, subChannel, abTestId, scenarioId;
    AdAttributes customData;
};

/// How the load from one source of ads went.
struct AdLoadRecord {
    std::string mediationRit, adnName, adType;
    int errCode = 0;
    std::string errMsg;
};

/// What the mediation layer knows of a shown video.
struct MediationReport {
    std::optional<EcpmRecord> shown, best;
    std::vector<EcpmRecord> multiBidding, cached;
    std::vector<AdLoadRecord> loads;
};

/// The steps of downloading an app that a video advertises.
enum class DownloadEvent { Idle, Active, Paused, Failed, Finished, Installed };

/// One loaded video of the Pangle network. It and its listeners stay alive through its own callbacks, which
/// may dispose it.
class PangleVideo {
public:
    struct Reward {
        bool valid = false;
        int type = 0;
        std::optional<std::string> extraInfo;
    };

    struct ShowListener {
        virtual ~ShowListener() = default;
        virtual void OnEvent(VideoEvent event) = 0;
        virtual void OnRewardArrived(const Reward& reward) = 0;
    };

    /// The answer to whether a second video may follow.
    struct ReplayOffer {
        bool allowed = false;
        std::string rewardName, rewardCount;
    };
    using ReplayAnswer = std::function<void(const ReplayOffer&)>;

    struct Listeners {
        std::shared_ptr<ShowListener> show, replay;
        std::function<void(DownloadEvent)> download;
        std::function<void(int code, const AdAttributes& map)> adEvent;
        /// `answer` may be empty.
        std::function<void(int nextPlayAgainCount, const ReplayAnswer& answer)> replayController;
    };

    virtual ~PangleVideo() = default;

    virtual void Show(Listeners listeners) = 0;
    virtual MediationReport Mediation() const = 0;
    /// Ends its showing.
    virtual void Dispose() = 0;
};
