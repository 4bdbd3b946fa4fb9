/*
 * The entry steps of the procedures outside battle. Launch passes straight on to login, while the
 * main menu and the memorial each load a scene and then show their panel and start their music.
 */
#include "app/framework/TableIds.h"
#include "app/procedures/Procedures.h"
#include "app/procedures/SceneMgr.h"
#include "data/audio/AudioManager.h"
#include "engine/ui/PanelManager.h"
#include "ui/panels/DeadDayMainPanel.h"
#include "ui/panels/LoginPanel.h"
#include "ui/panels/MainUIPanel.h"

using namespace engine;

void ProcedureLaunch::OnEnter(const Arguments& param) {
    ProcedureBase::OnEnter(param);
    ChangeState<ProcedureLogin>();
}

void ProcedureLogin::OnEnter(const Arguments& param) {
    ProcedureBase::OnEnter(param);
    // Opened directly, as no scene is loaded here.
    PanelManager::Open<LoginPanel>();
}

void ProcedureMain::OnEnter(const Arguments& param) {
    ProcedureBase::OnEnter(param);
    // The panel is opened in the action because LoadScene closes every panel just before running
    // it; one opened earlier would be lost.
    SceneMgr::LoadScene(SceneName::Main, [] {
        PanelManager::Open<MainUIPanel>();
        AudioManager::Instance().PlayMusic(AudioDefine::BGM_MAIN_SCENECE);
    });
}

void ProcedureDeadDay::OnEnter(const Arguments& param) {
    ProcedureBase::OnEnter(param);
    SceneMgr::LoadScene(SceneName::DeadDay, [] {
        PanelManager::Open<DeadDayMainPanel>();
        AudioManager::Instance().PlayMusic(AudioDefine::BGM_DeadDay_SCENECE);
    });
}
