/*
 * Forwards starts, changes and ticks to a single procedure machine held by handle. Starting and
 * changing use the handle unchecked, so they must come before Shutdown.
 */
#pragma once

#include "app/framework/FsmState.h"
#include "app/framework/ModuleManager.h"

namespace Corvane {

/// The module that runs the game's top-level flow.
class ProcedureManager : public BaseModule, public engine::Tracked {
public:
    ProcedureManager();

    template <class T>
    void StartProcedure(const Arguments& param = {}) {
        curProcedureFsm->Start<T>(param);
    }
    void StartProcedureByType(const StateType& type) { curProcedureFsm->Start(type, {}); }

    template <class T>
    void ChangeProcedure(const Arguments& param = {}) {
        LogChange();
        curProcedureFsm->ChanegState<T>(param);
    }

    template <class T>
    bool IsIn() const {
        // A state derived from T counts too, and with no current state the cast of null gives
        // false.
        return curProcedureFsm && dynamic_cast<T*>(curProcedureFsm->CurrentState());
    }

    int Priority() const override { return 0; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    // Lets go of the handle only; the machine stays registered in FsmManager.
    void Shutdown() override { curProcedureFsm = nullptr; }

private:
    static void LogChange();

    engine::Handle<ProcedureFsm> curProcedureFsm;
};

}  // namespace Corvane
