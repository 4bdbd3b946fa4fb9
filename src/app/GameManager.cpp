#include "app/GameManager.h"

#include "app/framework/GlobalSetting.h"
#include "app/procedures/Procedures.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

using namespace engine;
using namespace Corvane;

ENGINE_COMPONENT(GameManager);

void GameManager::Awake() {
    try {
        ::GameDirty::Current = GameDirty;
        Instance().Init();
    } catch (const std::exception& error) {
        // Without a procedure nothing would ever happen in the window.
        Log::Error("The game cannot start: {}", error.what());
        World::Current().Quit(EXIT_FAILURE);
    }
}

void GameManager::Init() {
    InitModule();
    InitProcedure();
}

void GameManager::InitModule() {
    FSM = ModuleManager::Instance().CreateModules<FsmManager>();
    Procedure = ModuleManager::Instance().CreateModules<ProcedureManager>();
}

void GameManager::InitProcedure() {
    switch (GlobalSetting::Instance().LaunchType) {
        case LaunchType::Normal: return Procedure->StartProcedure<ProcedureLaunch>();
        case LaunchType::DungeonTest: return Procedure->StartProcedure<ProcedureBattleTest>();
    }
}

void GameManager::Update() {
    ModuleManager::Instance().Update(Time::Delta(), static_cast<float>(Time::Now(Clock::Real)));
}
