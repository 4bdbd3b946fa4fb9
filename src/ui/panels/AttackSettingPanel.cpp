/*
 * Connects the three buttons of the pause popup. Going on sets the time scale back to 1 and closes
 * the popup itself, while restart and quit only ask for a change of procedure and leave the popup
 * and the time scale alone.
 */
#include "ui/panels/AttackSettingPanel.h"

#include "app/GameManager.h"
#include "app/framework/GlobalSetting.h"
#include "app/procedures/Procedures.h"
#include "dungeon/state/DungenoManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "ui/common/UIExtension.h"

using namespace engine;

void AttackSettingPanel::OnInit() {
    RunPopup::OnInit();
    Bind(Button_Start, "Ani/Button_Start");
    Bind(Button_ReStart, "Ani/Button_ReStart");
    Bind(Button_Quit, "Ani/Button_Quit");
    UIExtension::AddListener(Button_Start, this, [this] { Dismiss(); });
    // Entering a procedure lets time run again, so a restart or a quit that is refused stays paused.
    UIExtension::AddListener(Button_ReStart, this, [] { DungenoManager::Instance().RestartDungeno(); });
    UIExtension::AddListener(Button_Quit, this, Quit);
}

void AttackSettingPanel::Dismiss() {
    Time::SetScale(1);
    CloseSelf();
}

void AttackSettingPanel::Quit() {
    switch (GlobalSetting::Instance().LaunchType) {
        // A dungeon test only logs here: no procedure changes, so the popup stays open and time
        // stays paused.
        case LaunchType::DungeonTest: return Log::Error("测试关卡，无法返回主场景");
        case LaunchType::Normal: return GameManager::Procedure->ChangeProcedure<ProcedureMain>();
    }
}
