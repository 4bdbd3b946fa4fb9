#pragma once

#include <memory>

#include "app/framework/Arguments.h"
#include "app/framework/ManagerSingleton.h"
#include "data/save/Sections.h"

/// Simulates the ranking in which the player's region competes with the others.
class RankManager : public ManagerSingleton<RankManager> {
public:
    std::shared_ptr<::RankInfo> RankInfo;

    /// Chooses the player's region and rolls the ranking; -1 does nothing.
    void SelectRankArea(int cfgId);
    bool IsAlreadSlectArea() const;
    /// Draws every region's value anew, once a region is chosen. It does not save.
    void CalcRanking();

    /// 0 for a region that the ranking lacks.
    int GetRankValue(int cfgId) const;
    /// Counted from 1. A region that the ranking lacks logs an error and gives 1.
    int GetRankNum(int cfgId) const;
    /// The rank of the player's region, or -1 while none is chosen.
    int GetRankNum() const;

    void OnDundenoLevelChange(const Arguments& args);

    void LoadLocalSetting();
    void SaveLocalSetting();

    void OnSingletonInit() override;
    void Dispose() override;

private:
    friend ManagerSingleton;
    RankManager() = default;
};
