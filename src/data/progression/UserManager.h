#pragma once

#include <memory>

#include "app/framework/EventMgr.h"
#include "app/framework/ManagerSingleton.h"
#include "data/save/Sections.h"

/// The wallet: gold, diamonds, energy and flowers. Each change is announced and then saved. Amounts
/// of zero or less are ignored; a value stops at zero and at the largest int.
class UserManager : public ManagerSingleton<UserManager> {
public:
    std::shared_ptr<::UserInfo> UserInfo;

    // ResNumChange.
    void AddGlod(int addNum);
    void SubGlod(int subNum);
    void AddDiamond(int addNum);
    void SubDiamond(int subNum);

    // EnergyChange.
    void AddEnergy(int addNum);
    void SubEnergy(int subNum);

    // FlowerNumChange.
    void AddFlower(int flowerID, int addNum);
    /// With too few, logs an error and changes nothing.
    void SubFlower(int flowerID, int subNum);
    bool HasFlower(int flowerID, int num) const;
    int GetFlowerNum(int flowerID) const;

    /// Only says that sharing is not open yet.
    void Share();

    /// Runs the daily reset when the day of month has changed.
    void CheckZeroReset();
    /// Refills the energy, without an event or a save.
    void ZeroReset();

    void LoadLocalSetting();
    void SaveLocalSetting();

    void OnSingletonInit() override;
    /// The wallet lasts as long as the application.
    void Dispose() override {}

private:
    friend ManagerSingleton;
    UserManager() = default;

    void Change(int& value, int by, EventEnum announcement);
};
