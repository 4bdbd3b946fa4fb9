#pragma once

#include <optional>
#include <string>

#include "app/framework/BuildSettings.h"

/// The ids and keys of the outside services. The defaults are made up; keys are never logged.
struct SDKDefine {
    int TAPADN_MEDEL_ID = 1000000;
    std::string TAPADN_MEDEL_NAME = "Tolvanex";
    std::string TAPADN_MEDEL_KEY = std::string(64, '0');
    int TAPADN_REWARD_ID_ENERGY = 1000001;
    int TAPADN_REWARD_ID_REVIVE = TAPADN_REWARD_ID_ENERGY;
    std::string TapAdRewardName = "sample-reward";
    std::string TapAdLogTag = "[TapAd] ";
    std::string TapAdEventTag = "[AdEvent] ";

    // Pangle.
    std::string AppId = "5000000";
    std::string AdsRewardId = "900000001";
    std::string AdsAutoId = "900000002";  // reserved: nothing loads it
    std::string PangleLocalConfig;        // enciphered, and handed over unread
    std::string PangleChannel = "sample-channel";
    std::string PangleSubChannel = "sample-sub-channel";
    std::string PangleUserId = "sample-user";
    std::string PangleUserValueGroup = "sample-group";
    std::string PangleLogTag = "[Pangle]";  // a blank follows it in most lines

    std::string clientId = "madeupclientid0000";  // TapTap's

    std::string UMENG_APPKEY_ID = std::string(24, '0');
    std::string UMENG_CHANNEL_ID = "umeng";
    std::string Bugly_APPKEY_ID = std::string(10, '0');
};

struct URLDefine {
    std::string PrivacyURl = "https://tolvanex.example/ys2.html";
};

/// What the settings file and the command line say about this launch.
class Deployment : public SDKDefine, public URLDefine {
public:
    /// The running application's.
    static Deployment& Current();

    /// Reads a settings file's text. Throws ContentError, which names `file` and the member.
    static Deployment Parse(const std::string& file, std::string_view text);

    /// Changes the build settings that this launch names and leaves the others.
    void Override(BuildSettings& settings) const;

    std::string PatchServer;               // none: the game starts without the hot update
    std::optional<HotType> hotType;        // none: the boot scene's own
    std::optional<LanguageType> language;  // from the command line, which wins over the file

private:
    void DescribeValues(engine::Fields& fields);

    std::optional<engine::JsonDocument> document_;
};
