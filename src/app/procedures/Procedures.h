#pragma once

#include "app/framework/FsmState.h"

// The game's top-level flow: Launch -> Login -> Main <-> Battle or DeadDay.

/// Goes on to the login at once.
class ProcedureLaunch : public Corvane::ProcedureBase {
    void OnEnter(const Arguments& param) override;
};

/// The login panel over the start scene.
class ProcedureLogin : public Corvane::ProcedureBase {
    void OnEnter(const Arguments& param) override;
};

/// The main menu.
class ProcedureMain : public Corvane::ProcedureBase {
    void OnEnter(const Arguments& param) override;
};

/// One run. Its argument, when it has one, is a std::vector<int> of the start props' Item ids.
class ProcedureBattle : public Corvane::ProcedureBase {
    void OnEnter(const Arguments& param) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave() override;
};

/// Straight into the level `TestDunId`, without login, menu or banner.
class ProcedureBattleTest : public Corvane::ProcedureBase {
    void OnEnter(const Arguments& param) override;
};

/// The memorial.
class ProcedureDeadDay : public Corvane::ProcedureBase {
    void OnEnter(const Arguments& param) override;
};

/// Never entered: the hot update runs in a scene of its own, before the procedures exist.
class ProcedureHotPatch : public Corvane::ProcedureBase {};
