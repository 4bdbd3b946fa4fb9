#pragma once

#include "app/framework/Arguments.h"
#include "app/framework/FSM.h"
#include "engine/scene/Handle.h"

namespace Corvane {

/// One state of a machine. Each hook but OnUpdate logs its name; an override calls it first.
class FsmState : public engine::Tracked {
public:
    virtual void OnInit();
    /// Also sets the time scale back to 1.
    virtual void OnEnter(const Arguments& param);
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave();
    virtual void OnDestory();

    void SetFsm(FSM& fsm) { m_Fsm = fsm; }

protected:
    template <class TState>
    void ChangeState(const Arguments& param = {}) {
        m_Fsm->ChanegState<TState>(param);
    }

private:
    void LogHook(const char* hook) const;

    engine::Handle<FSM> m_Fsm;
};

/// A state of the game's top-level flow.
class ProcedureBase : public FsmState {};

}  // namespace Corvane
