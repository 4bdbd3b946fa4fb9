/*
 * Shows the level's banner for three seconds, then closes it and sets the run going through
 * PlayerMove and TimeBlow. Closing the banner earlier cancels the timer, so the run is not
 * started.
 */
#include "ui/panels/LevelTaskPop.h"

#include "dungeon/player/PlayerMove.h"
#include "dungeon/run/TimeBlow.h"
#include "dungeon/state/Dunegno.h"
#include "ui/common/UIExtension.h"
#include "ui/panels/TaskBrief.h"

using namespace engine;

void LevelTaskPop::OnInit() {
    Bind(Text_LevelNumber, "FlyText/Text_LevelNumber");
    Bind(Text_LevelTask, "FlyText/Text_LevelTask");
    Bind(Image_Icon, "FlyText/Image_Icon");
}

void LevelTaskPop::OnOpen() {
    const TaskBrief brief = TaskBrief::OfRunningLevel();
    UIExtension::SetText(Text_LevelNumber, brief.layer);
    UIExtension::SetText(Text_LevelTask, brief.task);
    UIExtension::SetSprite(Image_Icon, brief.flowerIcon);
    // Drops a start left over from an earlier opening, so that only one is pending.
    _timer.Cancel();
    const auto start = [this] { StartRun(); };
    _timer = After(kShowTime, start, Clock::Real);
}

void LevelTaskPop::StartRun() {
    CloseSelf();
    // The player may have quit or restarted earlier in this very frame.
    if (!Dunegno::OfScene) return;
    PlayerMove::Instance->FallMap();
    TimeBlow::Instance->Init();
}
