/*
 * Plays through dungeon progress by launching the game with a chosen save, starting levels and
 * reporting wins or losses. The outcome is read from the level ids, the log, the events and the
 * save. A result acts on the level started before it, so the order of start, loss and win matters.
 */
#include "dungeon/state/DungenoManager.h"

#include <set>

#include "app/framework/Deployment.h"
#include "data/progression/ProgressionTest.h"
#include "dungeon/state/Dunegno.h"

using namespace testing;

namespace {

class DungenoManagerTest : public ProgressionTest {
protected:
    static DungenoManager& Dungeon() { return DungenoManager::Instance(); }

    /// The id of the level that starts.
    static int Start() {
        // Dunegno() is dereferenced unchecked, so this suits only a layer that has a level.
        Dungeon().StartDungeno({});
        return Dungeon().Dunegno()->DungenoId;
    }
    void LaunchWith(const std::string& section) {
        // Quitting comes first because the game writes its save on quitting, which would replace
        // the text written here.
        Quit();
        WriteSave(R"({"DungenoInfo":)" + section + "}");
        Launch();
    }
};

TEST_F(DungenoManagerTest, LossesWalkDownTheSubLevelsThenDrawUntilTheGameIsClosed) {
    Launch();
    EXPECT_EQ(Start(), 1011);
    Dungeon().LevelLose();
    EXPECT_EQ(Start(), 1010);
    Dungeon().LevelLose();
    std::set<int> drawn;
    // Were both levels equally likely, 20 draws would miss one of them about once in 500,000 runs.
    for (int run = 0; run < 20; ++run) drawn.insert(Start());
    EXPECT_THAT(drawn, ElementsAre(1010, 1011));
    Restart();
    EXPECT_EQ(Dungeon().DungenoInfo->SubLevelIdx, 0);
}

TEST_F(DungenoManagerTest, EachResultIsRecordedAndReportedOnceUntilTheLastLayerIsWon) {
    LaunchWith(R"({"Level":7})");
    Listen({DundenoLevelChange});
    // The first round records the loss and then the win, which raises the level from 7 to 8. In
    // the second round 1081 still starts, but its results no longer count: two starts, one
    // failure, one finish and two events.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Start(), 1081);
        Dungeon().LevelLose();
        Dungeon().LevelWin();
    }
    EXPECT_THAT(TakeEvents(), SizeIs(2));
    EXPECT_EQ(log.Count("Analytics: level 1081 started"), 2);
    EXPECT_EQ(log.Count("Analytics: level 1081 failed"), 1);
    EXPECT_EQ(log.Count("Analytics: level 1081 finished"), 1);
    EXPECT_EQ(log.Count(Deployment::Current().UMENG_APPKEY_ID), 0);
    Quit();
    EXPECT_THAT(ReadSave(), HasSubstr(R"({"level":8,"SubLevelIdx":0,"Level":8})"));
}

TEST_F(DungenoManagerTest, NothingIsReportedWithAnalyticsOff) {
    settings = R"({"DataDottingType": "None"})";
    Launch();
    Start();
    Dungeon().LevelLose();
    Dungeon().LevelWin();
    EXPECT_EQ(log.Count("Analytics"), 0);
}

TEST_F(DungenoManagerTest, AnEditedSaveIsBroughtIntoRange) {
    LaunchWith(R"({"level":-3,"SubLevelIdx":-1})");
    EXPECT_EQ(Start(), 1011);
    // The largest int also shows that no step adds to the level before limiting it.
    LaunchWith(R"({"level":2147483647})");
    EXPECT_EQ(Start(), 1081);
}

TEST_F(DungenoManagerTest, ALayerWithoutALevelStartsNothing) {
    Override("tables/levelconfig.json", "[]");
    Launch();
    Dungeon().StartDungeno({});
    // The message says that the table has no level for layer 1, so layers are counted from 1 here
    // while a fresh save counts from 0.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("配置表中不存在层数为1的关卡，请检查配置表"));
    EXPECT_FALSE(Dungeon().Dunegno());
    EXPECT_EQ(log.Count("Analytics: level"), 0);
}

TEST_F(DungenoManagerTest, ARestartCostsOneEnergyAndIsRefusedWithoutIt) {
    Launch();
    User().UserInfo->energy = 1;
    Dungeon().RestartDungeno();
    // The first restart used the only energy, so this one prompts instead and leaves the energy at
    // 0, not -1.
    Dungeon().RestartDungeno();
    EXPECT_EQ(log.Count("----> ProcedureBattle"), 1);
    EXPECT_EQ(User().UserInfo->energy, 0);
    EXPECT_EQ(Prompt(), ConfigManager::Instance().GetLanguageValue(1));
}

}  // namespace
