/*
 * Boots the game from its root component, then keeps it running frame by frame. Awake loads the
 * save and runs Init, which prepares panels, resources and configuration, creates the modules and
 * starts the first procedure on them. From then on Update first writes the save if it is due and
 * then ticks the modules. A standard exception during the boot is logged and quits the program
 * with a failure code.
 */
#include "app/GameManager.h"

#include "app/framework/GlobalSetting.h"
#include "app/procedures/Procedures.h"
#include "assets/ResLoaderManager.h"
#include "assets/ResMgr.h"
#include "data/config/ConfigManager.h"
#include "data/save/LocalSetting.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/DataDottingManager.h"
#include "services/crash/AnomalyManager.h"
#include "ui/common/PanelLoader.h"

using namespace engine;
using namespace Corvane;

ENGINE_COMPONENT(GameManager);

void GameManager::Awake() {
    // Loading the start scene again brings a second root, which is left where it is and does nothing.
    if (&Instance() != this) return SetEnabled(false);
    try {
        ::GameDirty::Current = GameDirty;
        LocalSetting::LoadConfig();
        Init();
    } catch (const std::exception& error) {
        // Without a procedure nothing would ever happen in the window.
        Log::Error("The game cannot start: {}", error.what());
        World::Current().Quit(EXIT_FAILURE);
    }
}

void GameManager::Init() {
    PanelManager::Root();
    PanelManager::SetLoader(LoadPanelLayout);
    ResLoaderManager::Instance();
    ResSystem::Init();
    ConfigManager::Instance().Init();
    // The order matters: InitProcedure calls through the Procedure handle, which InitModule sets.
    InitModule();
    InitProcedure();
    AdsManager::Instance().Init();
    DataDottingManager::Instance().Init();
    AnomalyManager::Instance().Init();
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
    // The save goes first, so a change that a module makes in this frame is written in the next
    // frame at the earliest.
    SaveIfDue();
    ModuleManager::Instance().Update(Time::Delta(), static_cast<float>(Time::Now(Clock::Real)));
}

void GameManager::SaveIfDue() {
    const double now = Time::Now(Clock::Real);
    // The flag stays set after a failed write, so the save is tried again later. A failure at 100
    // s sets the next time to 102, and the frames before that return here.
    if (!GameDirty.IsDirty(Game_DIRTY_TYPE::LocalSave) || now < nextSaveTime_) return;
    if (LocalSetting::SaveConfig()) {
        GameDirty.Clear(Game_DIRTY_TYPE::LocalSave);
    } else {
        nextSaveTime_ = now + kSaveRetryDelay;
    }
}

void GameManager::OnApplicationQuit() {
    // Writes whether or not the flag is set or a retry is pending. A second root, disabled in
    // Awake, must not write.
    if (IsEnabled()) LocalSetting::SaveConfig();
}
