#pragma once

#include "services/ads/pangle/PangleVideo.h"

/// What the game needs of the Pangle network, which calls back on the main thread and only while it exists.
/// A real one is plugged in through `AdsManager::pangleNetwork`.
class PangleNetwork {
public:
    struct Segment {
        int age = 0;
        std::string gender, channel, subChannel, userId, userValueGroup;
        AdAttributes customInfo;
    };

    struct Mediation {
        std::string localConfig;
        Segment segment;
    };

    /// What is not named here stays at the network's default.
    struct Privacy {
        bool usePhoneState = false, useLocation = false;
        double latitude = 0, longitude = 0;
        // For the mediation layer.
        bool useOaid = false, limitPersonalAds = false, programmaticRecommendation = false,
             forbidCaid = false;
    };

    struct Config {
        std::string appId, appName;
        bool useMediation = false, debug = false;
        int themeStatus = 0;
        bool allowNotifications = false, multiProcess = false;
        std::vector<int> directDownloadNetworks;  // in the network's own codes
        Mediation mediation;
        Privacy privacy;
    };

    struct Slot {
        std::string codeId, userId;
        bool deepLinks = false;
        int imageWidth = 0, imageHeight = 0;
        bool vertical = false;
    };

    struct LoadListener {
        virtual ~LoadListener() = default;
        virtual void OnError(const AdError& error) = 0;
        virtual void OnLoaded(std::shared_ptr<PangleVideo> ad) = 0;
        virtual void OnCached() = 0;
        virtual void OnCached(const PangleVideo& ad) = 0;
    };

    virtual ~PangleNetwork() = default;

    virtual void Init(const Config& config) = 0;
    virtual void Start(std::function<void(bool success, const std::string& message)> done) = 0;
    virtual void LoadVideo(const Slot& slot, std::shared_ptr<LoadListener> listener) = 0;
};
