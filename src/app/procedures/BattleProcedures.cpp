#include "app/framework/GlobalSetting.h"
#include "app/framework/TableIds.h"
#include "app/procedures/Procedures.h"
#include "app/procedures/SceneMgr.h"
#include "data/audio/AudioManager.h"
#include "dungeon/player/AttackDataManager.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/run/TimeBlow.h"
#include "dungeon/state/Dunegno.h"
#include "dungeon/state/DungenoManager.h"
#include "engine/ui/PanelManager.h"
#include "ui/panels/BattleMainPanel.h"
#include "ui/panels/LevelTaskPop.h"

using namespace engine;

void ProcedureBattle::OnEnter(const Arguments& param) {
    ProcedureBase::OnEnter(param);
    using ItemIds = std::vector<int>;
    DungenoManager::Instance().StartDungeno(param.empty() ? ItemIds()
                                                          : std::any_cast<ItemIds>(param.front()));
    // The table lacks this layer, and nothing in the dungeon works without a level.
    if (!DungenoManager::Instance().Dunegno()) return ChangeState<ProcedureMain>();

    SceneMgr::LoadScene(SceneName::Dungeno, [] {
        PanelManager::Open<BattleMainPanel>();
        PanelManager::Open<LevelTaskPop>();
        AudioManager::Instance().PlayMusic(AudioDefine::BGM_BATTLE_SCENECE);
    });
    AttackDataManager::Instance().ResetPlayerProperty();
}

void ProcedureBattle::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    DungenoManager::Instance().Update(elapseSeconds, realElapseSeconds);
}

void ProcedureBattle::OnLeave() {
    ProcedureBase::OnLeave();
    DungenoManager::Instance().DisposeDunegno();
}

void ProcedureBattleTest::OnEnter(const Arguments& param) {
    ProcedureBase::OnEnter(param);
    SceneMgr::LoadScene(SceneName::Dungeno, [] {
        // The stats carry over from the last attempt, but a dead avatar could never lose again.
        PlayerProperty& stats = *AttackDataManager::Instance().playerProperty;
        if (stats.HP < 1) stats.HP = stats.MaxHP;
        PanelManager::Open<BattleMainPanel>();
        // With no banner to start the run, it starts as soon as the scene has.
        PlayerMove::Instance->After(0, [] {
            PlayerMove::Instance->FallMap();
            TimeBlow::Instance->Init();
        });
    });
    DungenoManager::Instance().CreateDungeno(GlobalSetting::Instance().TestDunId);
}
