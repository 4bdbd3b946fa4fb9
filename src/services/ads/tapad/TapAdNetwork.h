#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/ads/AdTypes.h"

/// One reward video of the TapAd network. It stays alive through its own callbacks, which may dispose it.
class TapAdVideo {
public:
    /// The network's verdict on a watched video.
    struct Verification {
        bool rewardVerify = false;
        int rewardAmount = 0;
        std::string rewardName;
        int code = 0;
        std::string msg;
    };

    struct LoadListener {
        virtual ~LoadListener() = default;
        virtual void OnError(const AdError& error) = 0;
        virtual void OnLoaded(const TapAdVideo& ad) = 0;
        virtual void OnCached(const TapAdVideo& ad) = 0;
    };

    struct ShowListener {
        virtual ~ShowListener() = default;
        virtual void OnEvent(const TapAdVideo& ad, VideoEvent event) = 0;
        virtual void OnRewardVerify(const TapAdVideo& ad, const Verification& verification) = 0;
    };

    virtual ~TapAdVideo() = default;

    /// The network's name for this kind of ad.
    virtual std::string AdType() const = 0;
    virtual void Load(std::shared_ptr<LoadListener> listener) = 0;
    virtual void Show(std::shared_ptr<ShowListener> listener) = 0;
    /// Ends its loading or showing.
    virtual void Dispose() = 0;
};

/// What the game needs of the TapAd network, which calls back on the main thread and only while it exists.
/// A real one is plugged in through `AdsManager::tapAdNetwork`.
class TapAdNetwork {
public:
    struct Config {
        int mediaId = 0;
        std::string mediaName, mediaKey;
        bool debugLog = false;
        std::string mediaVersion, channel, clientId;
    };

    /// What the network may learn of the device. The defaults give it nothing.
    struct Privacy {
        bool useLocation = false, usePhoneState = false, useWifiState = false;
        bool useExternalStorage = false, useAndroidId = false, listInstalledApps = false;
        std::string imei;
        std::optional<std::string> location, oaid, customUser;
    };

    struct Request {
        int spaceId = 0;
        std::string extra, rewardName;
        int rewardCount = 0;
        std::string userId;
    };

    virtual ~TapAdNetwork() = default;

    /// It may finish later.
    virtual void Init(const Config& config, const Privacy& privacy) = 0;
    virtual bool IsInitialised() const = 0;
    virtual std::shared_ptr<TapAdVideo> CreateVideo(const Request& request) = 0;
};
