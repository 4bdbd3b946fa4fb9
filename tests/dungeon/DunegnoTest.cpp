/*
 * Follows a run from the landing to its end and into the next one: the time left, winning and
 * losing, revives, and restarts. Tests enter the level, end or leave the run at a chosen moment,
 * and check what has been recorded and what the next run starts with. Several of them act within a
 * single frame, because the old scene is still alive in the frame that requests a new one and must
 * not touch the new run's state.
 */
#include "app/GameManager.h"
#include "app/procedures/Procedures.h"
#include "dungeon/DungeonTest.h"
#include "dungeon/player/AttackDataManager.h"
#include "dungeon/run/TimeBlow.h"
#include "dungeon/state/DungenoManager.h"
#include "dungeon/state/PropManager.h"
#include "engine/ui/PanelManager.h"
#include "ui/panels/FightLosePanel.h"
#include "ui/panels/FightWinPanel.h"

using namespace engine;
using namespace testing;

namespace {

class DunegnoTest : public DungeonTest {
protected:
    static void Kill(int damage = 100) {
        Avatar().TakeDamage(damage);
        Avatar().CheckDeath();
    }

    /// Runs `action` in the next frame where a click would, before the rest of that frame.
    void AsAClick(const engine::Action& action) {
        World::Current().Post(PlayerMove::Instance, action);
        RunFrames();
    }

    static bool HasLanded() { return PlayerMove::Instance && Avatar().isStart; }
    /// Starts the game straight in the level, and runs until the miner has landed.
    void LaunchTestLevel() {
        // Doubled braces come out of fmt as single ones. The settings have to be in place before
        // the launch that reads them.
        settings = fmt::format(R"({{"LaunchType": "DungeonTest", "TestDunId": {}}})", kLevelId);
        PrepareContent();
        Launch();
        ASSERT_TRUE(RunUntil(HasLanded));
    }
    void RestartTestLevel() {
        DungenoManager::Instance().RestartDungeno();
        RunFrames();
        // Makes sure the old avatar no longer counts as landed; otherwise the wait below would end
        // at once on the attempt before.
        ASSERT_FALSE(HasLanded());
        ASSERT_TRUE(RunUntil(HasLanded));
    }
};

TEST_F(DunegnoTest, TheTimeRunsDownFromTheLandingWhileTheRunIsOn) {
    level["LevelTime"] = 3;
    Land();
    EXPECT_NEAR(Level().RemainTime, 3, 0.05);
    RunFor(1);

    Level().Pause();
    // Pausing twice still needs one resume, so pauses are not counted. Of the 3 seconds, the one
    // before the pause is used up and 2 remain.
    Level().Pause();
    RunFor(1);
    Level().Resume();
    EXPECT_NEAR(Level().RemainTime, 2, 0.05);

    Kill();
    RunFor(2);
    EXPECT_NEAR(Level().RemainTime, 2, 0.05);

    Level().Revive();
    EXPECT_EQ(Level().RemainTime, 60);
    Level().RemainTime = 0.5;
    RunFor(1);
    // Half a second was left and a whole one has passed, so the time stops at 0 instead of going
    // negative, and running out does not end the run.
    EXPECT_EQ(Level().RemainTime, 0);
    EXPECT_FALSE(Level().DungenoEnd());
}

TEST_F(DunegnoTest, AnEndIsRecordedOnceAndSlowsTheGameForAMoment) {
    Land();
    Level().Win();
    Level().Win();
    // The first result stands: a second win does not advance the level again, and a loss after it
    // changes nothing.
    Level().Lose();
    EXPECT_EQ(DungenoManager::Instance().DungenoInfo->level, 1);
    EXPECT_EQ(DungenoManager::Instance().DungenoInfo->SubLevelIdx, 0);

    // The slow motion ends between 1.4 and 1.6 seconds, and the win panel is there by then but not
    // earlier.
    RunFor(1.4);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    EXPECT_FALSE(PanelManager::Get<FightWinPanel>());
    RunFor(0.2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(PanelManager::Get<FightWinPanel>());
}

TEST_F(DunegnoTest, AReviveFromFarBelowZeroGivesFullLifeAndTheRunCanBeLostAgain) {
    Land();
    // Takes life from 100 to -400. The revive has to set it to 100, as adding a full life would
    // still leave the avatar below zero.
    Kill(500);
    RunFor(2);

    Level().Revive();
    EXPECT_EQ(Stats().HP, 100);
    EXPECT_EQ(Level().ReviceNum, 1);
    EXPECT_FALSE(Avatar().isDead);

    Kill();
    EXPECT_EQ(DungenoManager::Instance().DungenoInfo->SubLevelIdx, 2);
}

TEST_F(DunegnoTest, TheEndTimerEndsWithItsRun) {
    Land();
    Kill();
    // Enters again while the lose panel is still due. The old run's timer must not open it over
    // the new one.
    Enter();
    RunFor(1);
    EXPECT_FALSE(PanelManager::Get<FightLosePanel>());
}

TEST_F(DunegnoTest, TheOldSceneLeavesTheNextRunAloneInItsLastFrame) {
    Land();
    const Handle<PlayerMove> oldAvatar = Avatar();

    AsAClick([&] {
        // The change is requested first, so the mining and the death below happen in the old scene
        // when the next run's state is already due to be fresh.
        GameManager::Procedure->ChangeProcedure<ProcedureBattle>();
        OreManager::Instance->Mine(*OreAt(3, 8).oreGo, 10);
        Kill();
    });

    // The old avatar is still there, so the checks below really cover the frame in which both runs
    // meet.
    ASSERT_TRUE(oldAvatar);
    EXPECT_THAT(PropManager::Instance().PropList, IsEmpty());
    EXPECT_FALSE(DungenoManager::Instance().Dunegno()->DungenoEnd());
    EXPECT_EQ(AttackDataManager::Instance().playerProperty->HP, 100);
}

TEST_F(DunegnoTest, ALandingInTheFrameOfARestartDoesNotStartTheNextRunsTime) {
    Enter();
    const long entered = World::Current().FrameCount();
    AwaitLanding();
    // The first landing is timed in frames so that the second can be stopped one frame short of
    // it. The restart then falls into the very frame in which the avatar lands.
    const int framesToLand = static_cast<int>(World::Current().FrameCount() - entered);

    Enter();
    BeginDropIn();
    RunFrames(framesToLand - 1);
    ASSERT_TRUE(Avatar().isFall);
    AsAClick([] { GameManager::Procedure->ChangeProcedure<ProcedureBattle>(); });

    EXPECT_FALSE(DungenoManager::Instance().Dunegno()->StartTime);
}

TEST_F(DunegnoTest, ALayerWithoutALevelLeadsBackToTheMenu) {
    // Moves the level to layer 2, which leaves nothing for layer 1.
    level["LevelId_Little"] = 2;
    Enter();
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("配置表中不存在层数为1的关卡")));
    EXPECT_TRUE(GameManager::Procedure->IsIn<ProcedureMain>());
}

TEST_F(DunegnoTest, ATestLaunchStartsByItselfAndARestartKeepsTheStatsButNotDeath) {
    LaunchTestLevel();
    EXPECT_TRUE(RunUntil([] { return TimeBlow::Instance->Time > 0; }, 1.1));
    Avatar().ElevateLife();
    // The raise brings life to 120, so this much damage is needed to kill.
    Kill(120);

    RestartTestLevel();
    EXPECT_EQ(Stats().HP, 120);
    EXPECT_EQ(UiObject("BattleMainPanel/BottomBar/RoleInfo/HpBar/Text_Hp").Require<Text>().text, "120/120");
}

TEST_F(DunegnoTest, ATestRestartKeepsTheGrowthButNotTheBurstOrThePickaxeOfTheAttemptBefore) {
    LaunchTestLevel();
    Avatar().ElevateMoveSpeed();
    // A copy, taken after the growth and before the two temporary boosts, so it holds exactly what
    // a restart should keep.
    const PlayerProperty grown = Stats();
    Avatar().ShowBoomEffect();
    Avatar().GiantPickaxeSkill();
    // The pickaxe changes the strength with some delay. Without this wait, the restart might come
    // before there is anything to undo.
    ASSERT_TRUE(RunUntil([&] { return Stats().MingingStrength != grown.MingingStrength; }));
    ASSERT_NE(Stats().MoveSpeed, grown.MoveSpeed);

    RestartTestLevel();
    EXPECT_EQ(Stats().MingingSpped, grown.MingingSpped);
    EXPECT_EQ(Stats().MoveSpeed, grown.MoveSpeed);
    EXPECT_EQ(Stats().MingingStrength, grown.MingingStrength);
}

}  // namespace
