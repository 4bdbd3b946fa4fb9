/*
 * Starts the whole game and follows its procedures, first through the log and then through the
 * panels, the scene and the music. A change of procedure takes effect only as frames run, so the
 * tests advance frames before they look at the result.
 */
#include "app/GameManager.h"
#include "app/GameTest.h"
#include "app/procedures/Procedures.h"
#include "app/procedures/SceneMgr.h"
#include "engine/ui/PanelManager.h"
#include "support/RecordingAudioDevice.h"
#include "ui/panels/LoginPanel.h"
#include "ui/panels/MainUIPanel.h"

using namespace engine;
using namespace testing;

namespace {

using BootTest = GameTest;

TEST_F(BootTest, TheLogShowsTheModulesAndThenTheWayToTheLogin) {
    Launch();
    const std::vector<std::string> expected{"模块创建成功:FsmManager", "模块创建成功:ProcedureManager",
                                            "ProcedureLaunch OnInit",  "null ----> ProcedureLaunch",
                                            "ProcedureLaunch OnEnter", "ProcedureLaunch OnLeave",
                                            "ProcedureLogin OnInit",   "ProcedureLaunch ----> ProcedureLogin",
                                            "ProcedureLogin OnEnter"};
    // Lines logged before the first module are skipped and those after the ninth are cut off. If
    // too few were logged, resize pads with empty strings and the comparison fails cleanly.
    std::vector<std::string> lines(std::ranges::find(log.Lines(), expected.front()), log.Lines().end());
    lines.resize(expected.size());
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(PanelManager::Get<LoginPanel>());
}

TEST_F(BootTest, EachEntryOfAProcedureRunsItsOwnActionOnceAtItsOwnLoad) {
    Launch();
    GameManager::Procedure->ChangeProcedure<ProcedureMain>();
    EXPECT_TRUE(PanelManager::Get<LoginPanel>()) << "the load waits for the next frame";
    RunFrames();
    EXPECT_FALSE(PanelManager::Get<LoginPanel>());

    const RecordingAudioDevice& speakers = RecordingAudioDevice::Install();
    const int musicStarts = speakers.musicStarts;
    GameManager::Procedure->ChangeProcedure<ProcedureDeadDay>();
    RunFrames();
    EXPECT_FALSE(PanelManager::Get<MainUIPanel>());
    GameManager::Procedure->ChangeProcedure<ProcedureMain>();
    RunFrames(2);
    EXPECT_TRUE(PanelManager::Get<MainUIPanel>());
    // Two procedures were entered since the count was taken, one start for each. An action left
    // over from the earlier entry into ProcedureMain and run again would push the count higher.
    EXPECT_EQ(speakers.musicStarts, musicStarts + 2);
    EXPECT_EQ(SceneMgr::CurScene(), SceneName::Main);
}

}  // namespace
