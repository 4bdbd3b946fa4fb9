/*
 * Runs one state at a time out of a list that holds one object per state type. Start enters the
 * first state, ChanegState leaves the current one and enters the next, and Update ticks the
 * current one. A state is created on its first entry and reused later, so OnInit runs once while
 * OnEnter runs at every entry.
 */
#include "app/framework/FSM.h"

#include "app/framework/FsmState.h"
#include "app/framework/SystemObjectExtension.h"
#include "engine/core/Log.h"

using engine::Log;

namespace Corvane {

void FSM::Start(const StateType& type, const Arguments& param) {
    if (IsRunning()) return Log::Warning("FSM is running,can not start again.");
    Enter(type, param);
}

void FSM::ChanegState(const StateType& type, const Arguments& param) {
    if (!IsRunning()) return Log::Warning("ChangeState fail,CurrentState is null");
    // Changing to the type that is already current leaves and enters the same object again.
    m_CurrentState->OnLeave();
    Enter(type, param);
}

void FSM::Enter(const StateType& type, const Arguments& param) {
    State state = Find(type.type);
    if (!state) state = CreateState(type);
    if (!state) {
        return Log::Error(IsRunning() ? "can not change state to " + Name()
                                      : "FSM " + Name() + " can not start");
    }
    // The time and the current state are set before OnEnter, so a state may itself call
    // ChanegState from there, and that call then leaves the right state.
    m_CurrentStateTime = 0;
    SetCurrentState(state);
    state->OnEnter(param);
}

void FSM::SetCurrentState(State state) {
    Log::Info("{} ----> {}", SystemObjectExtension::GetClassName(m_CurrentState.get()),
              SystemObjectExtension::GetClassName(state.get()));
    m_CurrentState = std::move(state);
}

FSM::State FSM::Find(const std::type_info& type) const {
    for (const State& state : m_States) {
        // Compares the exact dynamic type: a state derived from the one asked for does not match.
        if (const FsmState& candidate = *state; typeid(candidate) == type) return state;
    }
    return nullptr;
}

FSM::State FSM::CreateState(const StateType& type) {
    if (State existing = Find(type.type)) {
        Log::Warning("{} is alreadly create!", FullClassName(type.type));
        return existing;
    }
    const State state = type.create();
    if (!state) return nullptr;
    // Stored before OnInit, so a search for this type from within OnInit finds it and no second
    // one is made.
    m_States.push_back(state);
    state->SetFsm(*this);
    state->OnInit();
    return state;
}

std::vector<FsmState*> FSM::GetAllStates() const {
    std::vector<FsmState*> states;
    for (const State& state : m_States) states.push_back(state.get());
    return states;
}

void FSM::Destory(const std::type_info& type) {
    const State state = Find(type);
    if (!state) return Log::Warning("{} is not Exits", FullClassName(type));
    // A state that is current gets its OnLeave before OnDestory; the others were left earlier or
    // never entered.
    if (state == m_CurrentState) state->OnLeave();
    state->OnDestory();
    std::erase(m_States, state);
}

void FSM::Update(float elapseSeconds, float realElapseSeconds) {
    if (!IsRunning()) return;
    // Added first, so OnUpdate sees a time that includes this frame.
    m_CurrentStateTime += elapseSeconds;
    m_CurrentState->OnUpdate(elapseSeconds, realElapseSeconds);
}

void FSM::Clear() {
    if (IsRunning()) m_CurrentState->OnLeave();
    // Walks a copy, so an OnDestory that changes m_States cannot upset the loop.
    for (const State& state : std::vector(m_States)) state->OnDestory();
    m_States.clear();
}

}  // namespace Corvane
