/*
 * Picks, owns and replaces the running level, and saves the player's progress. StartDungeno turns
 * the saved layer and sub-level index into a LevelId, and CreateDungeno disposes of the old run
 * before it starts the new one. A run that ends calls back into LevelWin or LevelLose, which move
 * the progress on, announce it and save it. The settings and the level table have to be loaded
 * first, as OnSingletonInit does.
 */
#include "dungeon/state/DungenoManager.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/framework/EventMgr.h"
#include "app/framework/GlobalSetting.h"
#include "app/framework/SysDefine.h"
#include "app/framework/TableIds.h"
#include "app/procedures/Procedures.h"
#include "data/Amounts.h"
#include "data/config/ConfigManager.h"
#include "data/progression/UserManager.h"
#include "data/save/LocalSetting.h"
#include "dungeon/state/Dunegno.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "services/analytics/DataDottingManager.h"
#include "ui/common/PromptManager.h"

using namespace engine;

void DungenoManager::OnSingletonInit() {
    LoadLocalSetting();
    LoadConfig();
}

void DungenoManager::LoadLocalSetting() {
    DungenoInfo = LocalSetting::HasKey(SaveKey::DungenoInfo) ? LocalSetting::Settings->DungenoInfo.Get()
                                                             : std::make_shared<::DungenoInfo>();
    // An edited save may hold any number.
    DungenoInfo->level = std::clamp(DungenoInfo->level, 0, SysDefine::NUM_MAX_DUNGENO_LEVEL);
    // Only the lower end is limited here; StartDungeno deals with an index too high for its layer.
    DungenoInfo->SubLevelIdx = std::max(DungenoInfo->SubLevelIdx, 0);
}

void DungenoManager::LoadConfig() {
    // Emptied first, so that loading again does not list a LevelId twice.
    DungenoCfgDic.clear();
    for (const auto& [id, level] : ConfigManager::Tab().LevelConfig.DataMap()) {
        DungenoCfgDic[level->LevelIdLittle].push_back(id);
    }
    // This order gives SubLevelIdx its meaning: index 0 is the layer's highest LevelId.
    for (auto& [layer, ids] : DungenoCfgDic) std::ranges::sort(ids, std::greater());
}

void DungenoManager::SaveLocalSetting() {
    LocalSetting::Settings->DungenoInfo = DungenoInfo;
}

bool DungenoManager::IsCleared() const {
    return DungenoInfo->level >= SysDefine::NUM_MAX_DUNGENO_LEVEL;
}

int DungenoManager::CurLevel() const {
    // The saved level counts the layers won: with 3 won, layer 4 is next.
    return IsCleared() ? SysDefine::NUM_MAX_DUNGENO_LEVEL : DungenoInfo->level + 1;
}

Handle<Dunegno> DungenoManager::Dunegno() const {
    return _dungeno.get();
}

void DungenoManager::StartDungeno(const std::vector<int>& StartItemIDs) {
    const auto layer = DungenoCfgDic.find(CurLevel());
    if (layer == DungenoCfgDic.end())
        return Log::Error("配置表中不存在层数为{0}的关卡，请检查配置表", CurLevel());

    const int count = static_cast<int>(layer->second.size());
    // Each recorded loss raises SubLevelIdx by one, so retries go through the layer's list in
    // order and then at random. With 3 sub-levels, indexes 0 to 2 are used as they are, and from 3
    // on one of the three is drawn. The count is at least 1, because LoadConfig creates a layer
    // only along with its first id.
    const int index = DungenoInfo->SubLevelIdx < count ? DungenoInfo->SubLevelIdx : Random().Range(0, count);
    const int subLevelId = layer->second[index];
    CreateDungeno(subLevelId, StartItemIDs);
    DataDottingManager::Instance().StartLevel(std::to_string(subLevelId));
}

void DungenoManager::CreateDungeno(int subLevelId, const std::vector<int>& StartItemIDs) {
    Log::Info("开始关卡。当前层数:{0},子关卡ID:{1}", CurLevel(), subLevelId);
    // The old run has to go before the new Init: both use the one PropManager, and a later Dispose
    // would take the new start props with it.
    DisposeDunegno();
    _dungeno = std::make_shared<::Dunegno>();
    _dungeno->Init(subLevelId, StartItemIDs);
}

void DungenoManager::RestartDungeno() {
    switch (GlobalSetting::Instance().LaunchType) {
        case LaunchType::DungeonTest: return GameManager::Procedure->ChangeProcedure<ProcedureBattleTest>();
        case LaunchType::Normal:
            // Checked before the procedure changes, so a player without energy stays where they
            // are and is charged nothing.
            if (UserManager::Instance().UserInfo->energy <= 0) {
                return PromptManager::ShowPrompt(LanguageID::ENOUGTH_NOT_ENOUGH, PromptManager::kBriefTime);
            }
            GameManager::Procedure->ChangeProcedure<ProcedureBattle>();
            return UserManager::Instance().SubEnergy(1);
    }
}

void DungenoManager::DisposeDunegno() {
    // Ends the run's timers and handlers at once, even if another shared pointer still keeps the
    // object.
    if (_dungeno) _dungeno->Dispose();
    _dungeno.reset();
}

void DungenoManager::LevelWin() {
    if (IsCleared()) return;
    // Logged before SetLevel, because after it CurLevel may already name the next layer.
    Log::Info("通关第{0}层", CurLevel());
    DataDottingManager::Instance().FinishLevel(std::to_string(Dunegno()->DungenoId));
    DungenoInfo->SetLevel(DungenoInfo->level + 1);
    EventMgr::SendEvent(EventEnum::DundenoLevelChange);
    SaveLocalSetting();
}

void DungenoManager::LevelLose() {
    if (IsCleared()) return;
    Log::Info("第{0}层,子关卡ID{1}失败", CurLevel(), Dunegno()->DungenoId);
    DataDottingManager::Instance().FailLevel(std::to_string(Dunegno()->DungenoId));
    // Saturates, so a very large saved index stays at the limit instead of overflowing.
    DungenoInfo->SubLevelIdx = SaturatingAdd(DungenoInfo->SubLevelIdx, 1);
    EventMgr::SendEvent(EventEnum::DundenoLevelChange);
    SaveLocalSetting();
}
