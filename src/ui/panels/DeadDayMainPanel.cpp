/*
 * Connects the two buttons of the memorial screen: one opens the flower panel through the panel
 * manager, the other changes to the main procedure. The panel keeps no state beyond its buttons.
 */
#include "ui/panels/DeadDayMainPanel.h"

#include "app/GameManager.h"
#include "app/procedures/Procedures.h"
#include "engine/ui/PanelManager.h"
#include "ui/common/UIExtension.h"
#include "ui/panels/GiveFlowerPanel.h"

using namespace engine;

void DeadDayMainPanel::OnInit() {
    Bind(Button_GiveFlower, "Button_GiveFlower");
    Bind(Button_Quit, "Button_Quit");
    UIExtension::AddListener(Button_GiveFlower, this, [] { PanelManager::Open<GiveFlowerPanel>(); });
    UIExtension::AddListener(Button_Quit, this,
                             [] { GameManager::Procedure->ChangeProcedure<ProcedureMain>(); });
}
