#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/OrderedMap.h"

// The sections of the save. Field names are the file's keys, and each section has one manager.

/// The sections' keys.
struct SaveKey {
    static constexpr const char* UserInfo = "UserInfo";
    static constexpr const char* DungenoInfo = "DungenoInfo";
    static constexpr const char* SkinShopInfo = "SkinShopInfo";
    static constexpr const char* RankInfo = "RankInfo";
    static constexpr const char* DeadDayInfo = "DeadDayInfo";
};

/// Progress through the layers.
struct DungenoInfo {
    int level = 0;        // layers won
    int SubLevelIdx = 0;  // losses on the current layer

    int Level() const { return level; }
    /// The file is read through this too, so losses count only until the game is closed.
    void SetLevel(int value) {
        level = value;
        SubLevelIdx = 0;
    }
};

/// The wallet and the account.
struct UserInfo {
    int userId = 0;
    std::optional<std::string> userName;
    int diamond = 0;
    int gold = 0;
    int energy = 0;
    OrderedMap<int> flowerDic;  // the count by Item id
    int todayShareNum = 0;
    bool IsAgreePrivacyPolicy = false;
    int RefreshDay = 0;  // the day of month of the last daily reset
};

/// The weapon skins.
struct SkinShopInfo {
    static constexpr int kNoSkin = -1;

    std::vector<int> alreadyBuySkin;  // each once, in order of purchase
    int dressSkinId = kNoSkin;
};

/// The ranking of the regions.
struct RankInfo {
    static constexpr int kNoArea = -1;

    int SelectAreaId = 0;
    OrderedMap<int> RankValueDic;  // the value by region, first place first
};

/// The memorial.
struct DeadDayInfo {
    OrderedMap<int> SceneGoodLevelDic;  // the grade by scene good
};
