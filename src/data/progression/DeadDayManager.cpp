/*
 * Joins two maps: the table's row ids by scene good and grade, and the player's current grade of
 * each good. GetCfgBySceneGoodId combines them into the current row. An offering takes its price
 * from that row, raises the grade, pays, sends the event and hands the state to the settings.
 */
#include "data/progression/DeadDayManager.h"

#include "app/framework/EventMgr.h"
#include "data/config/ConfigManager.h"
#include "data/progression/UserManager.h"
#include "data/save/LocalSetting.h"
#include "engine/core/Log.h"
#include "ui/common/PromptManager.h"

using namespace engine;

void DeadDayManager::OnSingletonInit() {
    // The table comes first, because a new save takes its list of goods from it.
    LoadConfig();
    LoadLocalSetting();
}

void DeadDayManager::LoadConfig() {
    GiveFlowerCfgDic = {};
    for (const cfg::GiveFlower& row : ConfigManager::Tab().GiveFlowerConfig.DataList()) {
        OrderedMap<int>& grades = GiveFlowerCfgDic[row.SceneGoodID];
        // The first row for a good and grade wins; a later one is logged and dropped.
        if (grades.contains(row.Grade)) {
            Log::Error("GiveFlowerConfig表配置重复:ID{0},sceneGoodId:{1},Grade:{2}", row.Id, row.SceneGoodID,
                       row.Grade);
        } else {
            grades[row.Grade] = row.Id;
        }
    }
}

void DeadDayManager::LoadLocalSetting() {
    if (LocalSetting::HasKey(SaveKey::DeadDayInfo)) {
        DeadDayInfo = LocalSetting::Settings->DeadDayInfo.Get();
        return;
    }
    DeadDayInfo = std::make_shared<::DeadDayInfo>();
    // Goods start at grade 1, so each needs a row of that grade to be found.
    for (int good : GetAllSceneGoodIDs()) DeadDayInfo->SceneGoodLevelDic[good] = 1;
}

void DeadDayManager::SaveLocalSetting() {
    LocalSetting::Settings->DeadDayInfo = DeadDayInfo;
}

void DeadDayManager::GiveFlower(int sceneGoodId) {
    // The row of the current grade holds the price of the step to the next.
    const cfg::GiveFlower* row = GetCfgBySceneGoodId(sceneGoodId);
    if (!row) return Log::Error("GiveFlower is null,sceneGoodId:{0}", sceneGoodId);
    UserManager& user = UserManager::Instance();
    if (!user.HasFlower(row->UpgradeNeedType, row->UpgradeNeedNumber)) {
        return PromptManager::ShowPrompt("鲜花不足", PromptManager::kBriefTime);
    }
    const int next = row->Grade + 1;
    // Find cannot give null here, since the row above was found through the same entry. With rows
    // for grades 1 to 3, a good at grade 3 looks for 4 and stops before any flower is taken.
    if (!GiveFlowerCfgDic.Find(sceneGoodId)->contains(next)) {
        return Log::Error("逻辑错误,SceneGoodId{0} not Level {1}", sceneGoodId, next);
    }

    // Set before the event, because DeadDayController reads the grade back to choose the model.
    DeadDayInfo->SceneGoodLevelDic[sceneGoodId] = next;
    user.SubFlower(row->UpgradeNeedType, row->UpgradeNeedNumber);
    EventMgr::SendEvent(EventEnum::GiveFlower, {row->SceneGoodID});
    SaveLocalSetting();
}

std::vector<int> DeadDayManager::GetAllSceneGoodIDs() const {
    std::vector<int> goods;
    for (const auto& [good, grades] : GiveFlowerCfgDic) goods.push_back(good);
    return goods;
}

const cfg::GiveFlower* DeadDayManager::GetCfgBySceneGoodId(int scneGoodeCfgId) const {
    const OrderedMap<int>* grades = GiveFlowerCfgDic.Find(scneGoodeCfgId);
    const int* grade = DeadDayInfo->SceneGoodLevelDic.Find(scneGoodeCfgId);
    // An unknown good, a good without a saved grade and a grade without a row all end in null.
    const int* id = grades && grade ? grades->Find(*grade) : nullptr;
    return id ? ConfigManager::Tab().GiveFlowerConfig.GetOrDefault(*id) : nullptr;
}

int DeadDayManager::GetMaxGradeBySceneGoodId(int scneGoodeCfgId) const {
    const OrderedMap<int>* grades = GiveFlowerCfgDic.Find(scneGoodeCfgId);
    // The count equals the highest grade while the grades run from 1 without gaps: rows 1, 2 and 3
    // give 3.
    return grades ? static_cast<int>(grades->size()) : 0;
}
