#pragma once

#include "app/framework/FsmManager.h"
#include "app/framework/GameDirty.h"
#include "app/framework/ProcedureManager.h"
#include "app/framework/SingleTonMono.h"

/// The application root: boots the game, ticks the modules and writes the save when it is due.
class GameManager : public SingleTonMono<GameManager> {
public:
    static inline engine::Handle<Corvane::FsmManager> FSM;
    /// Every change of procedure goes through this.
    static inline engine::Handle<Corvane::ProcedureManager> Procedure;

    ::GameDirty GameDirty{Game_DIRTY_TYPE::LocalSave};

    void Init();
    void InitModule();
    void InitProcedure();

private:
    static constexpr double kSaveRetryDelay = 2;  // seconds of real time after a write that failed

    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;

    void SaveIfDue();

    double nextSaveTime_ = 0;
};
