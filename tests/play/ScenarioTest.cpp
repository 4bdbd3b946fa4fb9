/*
 * Plays whole runs of the game through TestPlayer and checks the run's report against the player's
 * lasting state. A test sets settings or the seed, launches, lets the player enter and play, and
 * where saved progress matters, restarts before it looks. The parameterised suites at the end
 * repeat this over a list of levels and over several random seeds.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/GameTest.h"
#include "autoplay/TestPlayer.h"
#include "data/progression/UserManager.h"
#include "dungeon/run/TimeBlow.h"
#include "dungeon/state/DungenoManager.h"
#include "engine/scene/World.h"

using namespace engine;
using testing::AnyOf;

namespace {

/// The whole game on its shipped content, in the test player's hands. A logged error fails the test.
class ScenarioTest : public GameTest {
protected:
    // Enter has to come before PlayRun. The fault count is static, so it is not tied to this one
    // player.
    RunReport PlayOneRun(Policy policy) {
        TestPlayer player(policy);
        player.Enter();
        const RunReport report = player.PlayRun();
        EXPECT_EQ(TestPlayer::FaultCount(), 0);
        return report;
    }

    static UserInfo& Wallet() { return *UserManager::Instance().UserInfo; }
};

TEST_F(ScenarioTest, ADecentPlayerWinsTheFirstLayerAndKeepsWhatHeFound) {
    Launch();
    // This is a copy, since the run changes the live wallet.
    const UserInfo before = Wallet();
    const RunReport report = PlayOneRun(Policy::Play);
    ASSERT_EQ(report.result, RunResult::Win);
    EXPECT_EQ(report.layer, 1);
    EXPECT_GE(report.clock, 120);
    EXPECT_GT(report.gold, 0);
    EXPECT_GT(report.flowers, 0);

    Restart();
    EXPECT_EQ(DungenoManager::Instance().CurLevel(), 2);
    EXPECT_EQ(Wallet().energy, before.energy - 1);
    EXPECT_EQ(Wallet().diamond, before.diamond + report.diamonds);
    EXPECT_EQ(UserManager::Instance().GetFlowerNum(204), report.flowers);
    EXPECT_GE(Wallet().gold, report.gold);
    // Props bought at the start lower the sum, but the gold found is kept in full. With 100
    // before, 50 found and 30 spent, the wallet holds 120: at least 50 and less than 150.
    EXPECT_LT(Wallet().gold, before.gold + report.gold) << "start props cost nothing";
}

TEST_F(ScenarioTest, AnIdlePlayerLosesTheFirstLayer) {
    Launch();
    const int energy = Wallet().energy;
    EXPECT_EQ(PlayOneRun(Policy::Idle).result, RunResult::Lose);
    EXPECT_THAT(ReadSave(), testing::ContainsRegex(R"("SubLevelIdx": ?1)"));

    Restart();
    EXPECT_EQ(DungenoManager::Instance().CurLevel(), 1);
    // A lost run costs its energy just as a won one does.
    EXPECT_EQ(Wallet().energy, energy - 1);
}

TEST_F(ScenarioTest, APennilessPlayerLogsInAndEarnsHisRunWithAVideo) {
    settings = R"({"ChannelType": "TapTap"})";
    Launch();
    // Neither energy nor diamonds can pay for the run, so the video has to. The energy it earns is
    // spent on the run, which is why 0 is left at the end.
    Wallet().energy = Wallet().diamond = 0;
    EXPECT_EQ(PlayOneRun(Policy::Idle).result, RunResult::Lose);
    EXPECT_TRUE(Wallet().IsAgreePrivacyPolicy);
    EXPECT_EQ(Wallet().energy, 0);
}

TEST_F(ScenarioTest, ARunThatCannotEndIsStuckAndTheNextOneIsPlayed) {
    Launch();
    TestPlayer player(Policy::Idle);
    player.Enter();
    // With the clock held, neither a monster nor the end ever comes.
    Lifetime sabotage;
    // The flag is set again after each frame, and the check for null covers frames in which no
    // clock exists. Resetting the lifetime takes the callback away, so the second run can end.
    player.FrameEnded().Add(sabotage, [] {
        if (TimeBlow::Instance) TimeBlow::Instance->isEnd = true;
    });
    EXPECT_EQ(player.PlayRun().result, RunResult::Stuck);
    sabotage.Reset();
    EXPECT_EQ(player.PlayRun().result, RunResult::Lose);
}

class LevelScenarioTest : public ScenarioTest, public testing::WithParamInterface<int> {};

TEST_P(LevelScenarioTest, IsPlayedToAnEnd) {
    // Doubled braces come out as single ones, so level 1010 gives {"LaunchType": "DungeonTest",
    // "TestDunId": 1010}.
    settings = fmt::format(R"({{"LaunchType": "DungeonTest", "TestDunId": {}}})", GetParam());
    Launch();
    const RunReport report = PlayOneRun(Policy::Play);
    EXPECT_EQ(report.level, GetParam());
    // Losing is allowed, as not every level need be won by this player; getting stuck is not.
    EXPECT_THAT(report.result, AnyOf(RunResult::Win, RunResult::Lose));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScenarioTest,
                         testing::Values(1010, 1011, 1021, 1031, 1041, 1051, 1061, 1071, 1081),
                         testing::PrintToStringParamName());

class MonkeyScenarioTest : public ScenarioTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyScenarioTest, BreaksNothing) {
    // The seed must be set before the launch to take effect from the start.
    platform.seed = GetParam();
    if (GetParam() % 2 == 0) settings = R"({"ChannelType": "TapTap", "languageType": "English"})";
    Launch();
    TestPlayer monkey(Policy::Monkey);
    monkey.Enter();
    // The four runs follow each other in one launch, so leftovers of one run can trip the next.
    for (int run = 0; run < 4; ++run) EXPECT_NE(monkey.PlayRun().result, RunResult::Stuck);
    EXPECT_EQ(TestPlayer::FaultCount(), 0);
}

// The range leaves out its end: seeds 1 to 4 are played, and 2 and 4 take the TapTap channel in
// English.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyScenarioTest, testing::Range(1, 5), testing::PrintToStringParamName());

}  // namespace
