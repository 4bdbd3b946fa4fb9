/*
 * Connects the module tick to the procedure machine, which FsmManager owns.
 */
#include "app/framework/ProcedureManager.h"

#include "app/framework/FsmManager.h"
#include "app/framework/SystemObjectExtension.h"
#include "engine/core/Log.h"

namespace Corvane {

// CreateFsm throws if a ProcedureFsm is already registered, so a second manager cannot be built
// beside the first.
ProcedureManager::ProcedureManager() : curProcedureFsm(FsmManager::Instance().CreateFsm<ProcedureFsm>()) {}

void ProcedureManager::Update(float elapseSeconds, float realElapseSeconds) {
    if (curProcedureFsm) curProcedureFsm->Update(elapseSeconds, realElapseSeconds);
}

void ProcedureManager::LogChange() {
    engine::Log::Info("CHangeProcedure:{}", FullClassName(typeid(ProcedureFsm)));
}

}  // namespace Corvane
