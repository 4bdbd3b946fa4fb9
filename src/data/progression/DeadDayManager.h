#pragma once

#include <memory>
#include <vector>

#include "app/framework/ManagerSingleton.h"
#include "data/config/Records.h"
#include "data/save/Sections.h"

/// The grades of the memorial's goods, and the offering of flowers that raises them.
class DeadDayManager : public ManagerSingleton<DeadDayManager> {
public:
    std::shared_ptr<::DeadDayInfo> DeadDayInfo;
    /// The GiveFlower row's Id by scene good and grade.
    OrderedMap<OrderedMap<int>> GiveFlowerCfgDic;

    /// Pays the current grade's price and raises the good by one, or prompts that flowers are short.
    void GiveFlower(int sceneGoodId);

    /// In the table's order.
    std::vector<int> GetAllSceneGoodIDs() const;
    /// The row of the good's current grade, or none.
    const cfg::GiveFlower* GetCfgBySceneGoodId(int scneGoodeCfgId) const;
    /// 0 for an unknown good.
    int GetMaxGradeBySceneGoodId(int scneGoodeCfgId) const;

    void LoadConfig();
    void LoadLocalSetting();
    void SaveLocalSetting();

    void OnSingletonInit() override;
    /// The memorial lasts as long as the application.
    void Dispose() override {}

private:
    friend ManagerSingleton;
    DeadDayManager() = default;
};
