/*
 * Fills the popup from the brief of the running level. The widgets are bound at init, but the
 * texts and the icon are set on opening, so they show the brief as it stands then.
 */
#include "ui/panels/LevelTaskDesPop.h"

#include "ui/common/UIExtension.h"
#include "ui/panels/TaskBrief.h"

void LevelTaskDesPop::OnInit() {
    RunPopup::OnInit();
    Bind(Image_TaskIcon, "Ani/Back/Task/Image_TaskIcon");
    Bind(Text_ItemDes, "Ani/Back/Task/Text_ItemDes");
    Bind(Text_LevelNumber, "Ani/Back/Text_LevelNumber");
    Bind(Text_LevelTask, "Ani/Back/Text_LevelTask");
}

void LevelTaskDesPop::OnOpen() {
    const TaskBrief brief = TaskBrief::OfRunningLevel();
    UIExtension::SetText(Text_LevelNumber, brief.layer);
    UIExtension::SetSprite(Image_TaskIcon, brief.flowerIcon);
    UIExtension::SetText(Text_LevelTask, brief.task);
    UIExtension::SetText(Text_ItemDes, brief.flowerDescription);
}
