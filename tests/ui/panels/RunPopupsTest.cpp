/*
 * Opens the popups of a run and checks what they show, how they hold the game's time, and how they
 * restart, revive or leave it. Tests bring the run to the state they need with Enter or Land, open
 * a popup through the HUD or PanelManager, then read the time scale, the energy or the open
 * panels. Win and Lose end the run and wait for the panel. Ends of videos are mostly reported by
 * calling ReviceAdsEnd, so that they can come at awkward moments. Restarting replaces the run, so
 * what belonged to the old one must not reach the new.
 */
#include "app/GameManager.h"
#include "app/procedures/Procedures.h"
#include "data/progression/UserManager.h"
#include "dungeon/state/DungenoManager.h"
#include "ui/common/FlyText.h"
#include "ui/panels/AttackSettingPanel.h"
#include "ui/panels/FightLosePanel.h"
#include "ui/panels/FightWinPanel.h"
#include "ui/panels/LevelTaskDesPop.h"
#include "ui/panels/LevelTaskPop.h"
#include "ui/panels/RoleInfoPanel.h"
#include "ui/panels/RunScreenTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kLily = 202;

class RunPopupsTest : public RunScreenTest {
protected:
    // Set in the constructor, so that each run a test starts has this task.
    RunPopupsTest() { level["LevelTask"] = kLily; }

    void OpenPauseMenu() {
        Click(OnHud("TopBar/Button_Setting"));
        Settle();
    }
    /// The dimmer's middle lies under the popup.
    void ClickBeside() { ClickAt({5, 400}); }

    // The area is measured once, before either click, because the first may close the panel. All
    // four events are sent before a frame runs.
    void ClickTwiceInOneFrame(const std::string& path) {
        const Area area = ScreenArea(UiObject(path));
        for (int click = 0; click < 2; ++click) {
            for (auto type : {InputEvent::Type::PointerDown, InputEvent::Type::PointerUp}) {
                Send({.type = type, .position = (area.min + area.max) / 2.0f});
            }
        }
        RunFrames(2);
    }

    // A failed ASSERT here ends only this helper, not the test that called it.
    void Win() {
        Level().Win();
        ASSERT_TRUE(RunUntil(IsOpen<FightWinPanel>));
        Settle();
    }
    // Takes exactly the life that is left, which brings HP to 0; CheckDeath then ends the run.
    void Lose() {
        Avatar().TakeDamage(Stats().HP);
        Avatar().CheckDeath();
        ASSERT_TRUE(RunUntil(IsOpen<FightLosePanel>));
        Settle();
    }

    static FightLosePanel& LosePanel() { return UiObject("FightLosePanel").Require<FightLosePanel>(); }
    // Returns a reference, so that tests can also set the energy.
    static int& Energy() { return UserManager::Instance().UserInfo->energy; }
    static bool IsHome() { return GameManager::Procedure->IsIn<ProcedureMain>(); }
};

TEST_F(RunPopupsTest, TheBannerNamesTheTaskAndStartsTheRunAfterThreeRealSeconds) {
    settings = R"({"languageType": "English"})";
    Enter();
    EXPECT_EQ(TextOf(UiObject("LevelTaskPop/FlyText/Text_LevelNumber")), "第1关");
    EXPECT_EQ(TextOf(UiObject("LevelTaskPop/FlyText/Text_LevelTask")), "收集万寿菊2个");
    EXPECT_EQ(SpriteOf(UiObject("LevelTaskPop/FlyText/Image_Icon")), "Icon_Lily");

    // Pausing the level must not hold the banner: it is still open after 2.9 seconds and gone
    // after 3.1. The clock reaching 1 after Resume shows that the run has begun.
    Level().Pause();
    RunFor(2.9);
    EXPECT_TRUE(IsOpen<LevelTaskPop>());
    RunFor(0.2);
    EXPECT_FALSE(IsOpen<LevelTaskPop>());
    Level().Resume();
    EXPECT_TRUE(RunUntil([] { return Director().Time == 1; }));
}

TEST_F(RunPopupsTest, ABannerThatEndsInTheFrameOfARestartStartsNothing) {
    Enter();
    // Counts the frames from the end of Enter until the banner is gone. The second Enter uses the
    // count to foresee the frame in which its own banner ends.
    const long entered = World::Current().FrameCount();
    ASSERT_TRUE(RunUntil([] { return !IsOpen<LevelTaskPop>(); }));
    const long shown = World::Current().FrameCount() - entered;

    Enter();
    const long lastFrame = World::Current().FrameCount() + shown;
    OpenPauseMenu();
    // Stops two frames early, so that the restart click falls together with the end of the banner.
    // The pause menu has to be open by then, which is why it is opened first.
    ASSERT_TRUE(RunUntil([&] { return World::Current().FrameCount() == lastFrame - 2; }));
    Click("AttackSettingPanel/Ani/Button_ReStart");
    ASSERT_FALSE(IsOpen<LevelTaskPop>());
    // The HUD would be set here if the old banner had still started a run.
    EXPECT_FALSE(Director().BattleMainPanel);
}

TEST_F(RunPopupsTest, ThePauseMenuAndTheRoleInfoHoldTheRunButTheTaskDoesNot) {
    Land();
    // The number is the time scale expected while the popup is open: 0 holds the run, 1 lets it go
    // on.
    const std::tuple<const char*, std::string, float> popups[] = {
        {"TopBar/Button_Setting", "AttackSettingPanel", 0},
        {"BottomBar/RoleInfo/Button_RoleIcon", "RoleInfoPanel", 0},
        {"TopBar/Button_TaskDes", "LevelTaskDesPop", 1},
    };
    for (const auto& [button, popup, timeScale] : popups) {
        for (bool byCross : {true, false}) {
            SCOPED_TRACE(popup);
            Click(OnHud(button));
            Settle();
            EXPECT_EQ(Time::Scale(), timeScale);
            // Nothing is waited for after closing: the button must be reachable and time must run
            // again at once.
            byCross ? Click(popup + "/Ani/Back/Button_Close2") : ClickBeside();
            EXPECT_TRUE(IsReachable(OnHud(button)));
            EXPECT_EQ(Time::Scale(), 1);
        }
    }
    OpenPauseMenu();
    Click("AttackSettingPanel/Ani/Button_Start");
    EXPECT_FALSE(IsOpen<AttackSettingPanel>());
    EXPECT_FALSE(Level().IsPause());
}

TEST_F(RunPopupsTest, TheRoleInfoAndTheTaskShowTheRunsValues) {
    Land();
    // Values at the edges of the formatting: life below 0 is shown as it is, 0.02 keeps both
    // decimals, and a whole speed of 6 shows none.
    Stats().HP = -3;
    Stats().MingingSpped = 0.02f;
    PanelManager::Open<RoleInfoPanel>();
    EXPECT_EQ(TextOf(UiObject("RoleInfoPanel/Ani/Back/Life/Text_Hp")), "-3/100");
    EXPECT_EQ(TextOf(UiObject("RoleInfoPanel/Ani/Back/DigSpeed/Text_MineSpeed")), "0.02");
    EXPECT_EQ(TextOf(UiObject("RoleInfoPanel/Ani/Back/RunSpeed/Text_MoveSpeed")), "6");

    PanelManager::Open<LevelTaskDesPop>();
    EXPECT_EQ(TextOf(UiObject("LevelTaskDesPop/Ani/Back/Text_LevelTask")), "收集万寿菊2个");
    EXPECT_EQ(SpriteOf(UiObject("LevelTaskDesPop/Ani/Back/Task/Image_TaskIcon")), "Icon_Lily");
    EXPECT_THAT(TextOf(UiObject("LevelTaskDesPop/Ani/Back/Task/Text_ItemDes")), HasSubstr("Lilies"));
}

TEST_F(RunPopupsTest, ARestartCostsEnergyAndWithoutAnyTheRunStaysPaused) {
    Land();
    // Enough for one restart, which brings the energy to 0 and time back to 1.
    Energy() = 1;
    OpenPauseMenu();
    Click("AttackSettingPanel/Ani/Button_ReStart");
    RunFrames();
    EXPECT_EQ(Energy(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(IsOpen<LevelTaskPop>());

    // With nothing left the restart is refused with a message. The pause menu stays open, and only
    // leaving the run sets time going again.
    OpenPauseMenu();
    Click("AttackSettingPanel/Ani/Button_ReStart");
    EXPECT_TRUE(IsOpen<FlyText>());
    EXPECT_EQ(Time::Scale(), 0);

    Click("AttackSettingPanel/Ani/Button_Quit");
    EXPECT_TRUE(IsHome());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunPopupsTest, ADoubleClickRestartsOnce) {
    Land();
    Energy() = 5;
    OpenPauseMenu();
    // Two clicks cost one energy, 5 - 1 = 4; the same on the lose panel then gives 4 - 1 = 3.
    ClickTwiceInOneFrame("AttackSettingPanel/Ani/Button_ReStart");
    EXPECT_EQ(Energy(), 4);

    AwaitLanding();
    Lose();
    ClickTwiceInOneFrame("FightLosePanel/Ani/Button_Energy");
    EXPECT_EQ(Energy(), 3);
}

TEST_F(RunPopupsTest, APauseHoldsTheFallAndTheSlowMotionAndBothGoOnAfterIt) {
    // Two seconds under the pause menu may not move the avatar at all, so the places are compared
    // exactly.
    const auto pauseAWhile = [this] {
        OpenPauseMenu();
        const Vec3 place = AvatarPosition();
        RunFor(2);
        EXPECT_EQ(AvatarPosition(), place);
        Click("AttackSettingPanel/Ani/Button_Start");
    };
    Enter();
    BeginDropIn();
    // Waits until the fall is under way, so that the pause comes before the landing. The fall must
    // then end on the ground, at a height of about 0.
    ASSERT_TRUE(RunUntil([] { return AvatarPosition().y < 30; }));
    pauseAWhile();
    ASSERT_TRUE(RunUntil([] { return Avatar().isStart; }));
    EXPECT_NEAR(AvatarPosition().y, 0, 0.1);

    // Pauses between the win and its panel, which must still open once the pause is over.
    Level().Win();
    pauseAWhile();
    EXPECT_TRUE(RunUntil(IsOpen<FightWinPanel>, 2));
}

TEST_F(RunPopupsTest, ABombThatKillsTheBossDuringAPauseWinsTheRun) {
    level["LevelRule3"] = 1;
    BeginFight();
    RunToClock(1);
    RunFrames();
    // Puts the last monster 5.5 away with one life left, so that a single hit kills it.
    Monsters().back()->Object().SetPosition(AvatarPosition() + Vec3(5.5f, 0, 0));
    Monsters().back()->property->MonsterLife = 1;
    Avatar().NBombSkill();
    // The bomb is already on its way when the menu opens, and the win panel has to come with the
    // pause menu still open. Leaving must close both and set time back to 1.
    RunFrames(3);
    OpenPauseMenu();

    ASSERT_TRUE(RunUntil(IsOpen<FightWinPanel>));
    Settle();
    Click("FightWinPanel/Ani/Button_Exit");
    RunFrames();
    EXPECT_TRUE(IsHome());
    EXPECT_FALSE(IsOpen<AttackSettingPanel>());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunPopupsTest, ARunThatIsLostAsThePauseMenuOpensIsStillPausedAfterARevive) {
    Land();
    OpenPauseMenu();
    Lose();
    LosePanel().ReviceAdsEnd(true);
    // The revive ends the loss but not the pause, which still belongs to the open menu.
    EXPECT_EQ(Time::Scale(), 0);
    Click("AttackSettingPanel/Ani/Button_Start");
    // The clock has to move soon after the menu is closed, so the run is not left held by the
    // loss.
    EXPECT_TRUE(RunUntil([] { return Director().Time > 0; }, 1.1));
}

TEST_F(RunPopupsTest, NeitherABurstNorAPropBringsBackTheDead) {
    Land();
    // A monster within reach, a running skill and full energy are all set up before the death, and
    // none of them may undo it.
    Stand(kHound, {3, 0, 0});
    Avatar().SickleSkill();
    Stats().Energy = Stats().EnergyMax;
    Lose();
    EXPECT_TRUE(Avatar().isDead);
    EXPECT_TRUE(Level().DungenoEnd());

    LosePanel().ReviceAdsEnd(true);
    // A plain revive leaves one entry, as in ACompletedVideoRevivesOnce; here the full energy
    // accounts for a second. The Lose that follows shows that the revived avatar can die again.
    EXPECT_THAT(Hud().selectCfgList, SizeIs(2));
    Lose();
}

TEST_F(RunPopupsTest, ATestLaunchCannotBeQuitAndStaysPaused) {
    // Doubled braces are plain braces to fmt::format, and the single pair takes the level's id.
    // The settings must be there before Launch.
    settings = fmt::format(R"({{"LaunchType": "DungeonTest", "TestDunId": {}}})", kLevelId);
    PrepareContent();
    Launch();
    RunFrames();
    OpenPauseMenu();
    Click("AttackSettingPanel/Ani/Button_Quit");
    // The refusal is an error in the log; the pause menu goes on holding the run.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("测试关卡，无法返回主场景"));
    EXPECT_FALSE(IsHome());
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(RunPopupsTest, TheWinPanelListsTheGainsAndLeadsHome) {
    for (bool byButton : {true, false}) {
        Land();
        Level().AddGlod(12);
        Level().AddFlower(kLily, 1);
        Win();
        std::vector<std::string> cells;
        for (SceneObject* cell : UiObject("FightWinPanel/Ani/Reward/Tran__RewardItem").Children()) {
            cells.push_back(SpriteOf(cell->Child("Image_Icon")) + " " + TextOf(cell->Child("Text_Num")));
        }
        // Gold and diamonds are listed before the flowers, and diamonds even when there are 0.
        EXPECT_THAT(cells, ElementsAre("Icon_Gold 12", "Icon_Diamond 0", "Icon_Lily 1"));

        byButton ? Click("FightWinPanel/Ani/Button_Exit") : ClickBeside();
        EXPECT_TRUE(IsHome());
        // Sets the level to 0, so that the second pass does not build on the win of the first.
        DungenoManager::Instance().DungenoInfo->SetLevel(0);
    }
}

TEST_F(RunPopupsTest, ACompletedVideoRevivesOnce) {
    Land();
    Lose();
    // A click beside must not close this panel, since the next line still needs it.
    ClickBeside();
    LosePanel().ReviceAdsEnd(false);
    EXPECT_TRUE(Avatar().isDead);
    EXPECT_TRUE(UiObject("FightLosePanel/Ani/Button_Ads").Require<Button>().interactable);

    // The reference is taken first, because the first report closes the panel and the second has
    // to reach the same one. Only one revive may be counted.
    FightLosePanel& panel = LosePanel();
    panel.ReviceAdsEnd(true);
    panel.ReviceAdsEnd(true);
    EXPECT_FALSE(Avatar().isDead);
    EXPECT_FALSE(IsOpen<FightLosePanel>());
    EXPECT_EQ(Level().ReviceNum, 1);
    EXPECT_EQ(TextOf(OnHud("BottomBar/RoleInfo/HpBar/Text_Hp")), "100/100");
    EXPECT_THAT(Hud().selectCfgList, SizeIs(1));

    Lose();
    // The run's one revive is used up, so after another loss the button is dead and leaving is
    // still possible.
    EXPECT_FALSE(UiObject("FightLosePanel/Ani/Button_Ads").Require<Button>().interactable);
    Click("FightLosePanel/Ani/Button_Exit");
    EXPECT_TRUE(IsHome());
}

TEST_F(RunPopupsTest, TheAdButtonPlaysTheVideoThatRevives) {
    Land();
    Lose();
    Click("FightLosePanel/Ani/Button_Ads");
    Settle();
    // The video is still playing after the 0.8 seconds of Settle, so nothing is given yet.
    EXPECT_TRUE(Avatar().isDead);
    EXPECT_TRUE(RunUntil([] { return !Avatar().isDead; }));
}

TEST_F(RunPopupsTest, ARewardThatComesAfterARestartRevivesNoOtherRun) {
    Land();
    Lose();
    const int energy = Energy();
    Click("FightLosePanel/Ani/Button_Energy");
    // The reward reaches the old run's panel after the restart. The run is then fetched anew, and
    // must have no revive counted.
    LosePanel().ReviceAdsEnd(true);
    EXPECT_EQ(Energy(), energy - 1);
    EXPECT_EQ(DungenoManager::Instance().Dunegno()->ReviceNum, 0);
}

TEST_F(RunPopupsTest, EveryTextFitsInBothLanguages) {
    for (const char* language : {"Chinese", "English"}) {
        settings = fmt::format(R"({{"languageType": "{}"}})", language);
        Land();
        // Brings in the upgrade cards, so that their texts are measured along with those of the
        // panels.
        Hud().OfferUpgrades();
        PanelManager::Open<LevelTaskPop>();
        PanelManager::Open<LevelTaskDesPop>();
        PanelManager::Open<AttackSettingPanel>();
        PanelManager::Open<RoleInfoPanel>();
        PanelManager::Open<FightWinPanel>();
        PanelManager::Open<FightLosePanel>();
        Settle();
        // Hidden texts are measured too, as they may be shown later.
        for (const Text* text : PanelManager::Root().GetAllInChildren<Text>(/*inactiveToo=*/true)) {
            EXPECT_TRUE(text->Layout().fits) << language << ": " << text->Object().Path();
        }
        // Ends the game, so that the next pass starts with the other language.
        Quit();
    }
}

}  // namespace
