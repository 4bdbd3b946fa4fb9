#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/framework/Arguments.h"
#include "app/framework/Utility.h"
#include "engine/scene/Handle.h"

namespace Corvane {

class FsmState;

/// A state's class as a value.
struct StateType {
    template <class TState>
    static StateType Of() {
        return {typeid(TState),
                []() -> std::shared_ptr<FsmState> { return Utility::Assembly::CreateInstance<TState>(); }};
    }

    const std::type_info& type;
    std::shared_ptr<FsmState> (*create)();
};

/// A machine as its registry sees it.
class FsmBase : public engine::Tracked {
public:
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Clear() = 0;
};

/// A state machine with one state per class, made at its first entry.
class FSM : public FsmBase {
public:
    std::string Name() const { return {}; }
    int FsmStateCount() const { return static_cast<int>(m_States.size()); }
    bool IsRunning() const { return m_CurrentState != nullptr; }
    FsmState* CurrentState() const { return m_CurrentState.get(); }
    /// Game seconds since the current state was entered.
    float CurrentStateTime() const { return m_CurrentStateTime; }

    template <class TState>
    void Start(const Arguments& param = {}) {
        Start(StateType::Of<TState>(), param);
    }
    void Start(const StateType& type, const Arguments& param);

    /// A change to the current state's class leaves and re-enters it.
    template <class TState>
    void ChanegState(const Arguments& param = {}) {
        ChanegState(StateType::Of<TState>(), param);
    }

    template <class TState>
    TState* CreateState() {
        return static_cast<TState*>(CreateState(StateType::Of<TState>()).get());
    }
    template <class TState>
    TState* GetState() const {
        return static_cast<TState*>(Find(typeid(TState)).get());
    }
    template <class TState>
    bool HasState() const {
        return GetState<TState>() != nullptr;
    }
    std::vector<FsmState*> GetAllStates() const;

    template <class TState>
    void Destory() {
        Destory(typeid(TState));
    }

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Clear() override;

private:
    // Shared, because a destroyed state stays the current one.
    using State = std::shared_ptr<FsmState>;

    State Find(const std::type_info& type) const;
    State CreateState(const StateType& type);
    void ChanegState(const StateType& type, const Arguments& param);
    void Enter(const StateType& type, const Arguments& param);
    void SetCurrentState(State state);
    void Destory(const std::type_info& type);

    std::vector<State> m_States;  // in creation order
    State m_CurrentState;
    float m_CurrentStateTime = 0;
};

/// The machine that holds the procedures.
class ProcedureFsm : public FSM {};

}  // namespace Corvane
