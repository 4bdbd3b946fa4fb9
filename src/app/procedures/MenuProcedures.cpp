#include "app/procedures/Procedures.h"
#include "app/procedures/SceneMgr.h"

void ProcedureLaunch::OnEnter(const Arguments& param) {
    ProcedureBase::OnEnter(param);
    ChangeState<ProcedureLogin>();
}

void ProcedureLogin::OnEnter(const Arguments& param) {
    ProcedureBase::OnEnter(param);
}

void ProcedureMain::OnEnter(const Arguments& param) {
    ProcedureBase::OnEnter(param);
    SceneMgr::LoadScene(SceneName::Main, [] {});
}

void ProcedureDeadDay::OnEnter(const Arguments& param) {
    ProcedureBase::OnEnter(param);
    SceneMgr::LoadScene(SceneName::DeadDay, [] {});
}
