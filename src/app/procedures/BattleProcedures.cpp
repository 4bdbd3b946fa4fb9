#include "app/procedures/Procedures.h"
#include "app/procedures/SceneMgr.h"

void ProcedureBattle::OnEnter(const Arguments& param) {
    ProcedureBase::OnEnter(param);
    SceneMgr::LoadScene(SceneName::Dungeno, [] {});
}

void ProcedureBattleTest::OnEnter(const Arguments& param) {
    ProcedureBase::OnEnter(param);
    SceneMgr::LoadScene(SceneName::Dungeno, [] {});
}
