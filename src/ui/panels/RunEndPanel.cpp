/*
 * Gives the end-of-run panels their level handle and their exit button, which leads back to the
 * main procedure.
 */
#include "ui/panels/RunEndPanel.h"

#include "app/GameManager.h"
#include "app/procedures/Procedures.h"
#include "dungeon/state/Dunegno.h"
#include "dungeon/state/DungenoManager.h"
#include "ui/common/UIExtension.h"

void RunEndPanel::OnInit() {
    level_ = DungenoManager::Instance().Dunegno();
    Bind(Button_Close, "Button_Close");
    Bind(Button_Exit, "Ani/Button_Exit");
    // GoHome is static, so it needs nothing from the panel.
    UIExtension::AddListener(Button_Exit, this, GoHome);
}

void RunEndPanel::GoHome() {
    GameManager::Procedure->ChangeProcedure<ProcedureMain>();
}
