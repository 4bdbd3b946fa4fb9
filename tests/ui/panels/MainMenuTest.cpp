/*
 * Plays the main menu with clicks on a freshly started game and reads the result from texts,
 * sprites and the wallet. Tests enter through EnterWithThreeProps or OpenEnergyPopup, or start the
 * game themselves. Entering restarts the game, so a second EnterMenu within a test also shows what
 * was saved. The wallet is shared with the running game: tests change it directly to reach a
 * limit, then let a click act on it. Panels need time to come in, so Tap is used where the next
 * step looks at the new screen.
 */
#include "dungeon/state/PropManager.h"
#include "engine/ui/Rect.h"
#include "services/ads/local/StandInVideoPanel.h"
#include "support/RecordingAudioDevice.h"
#include "ui/panels/BattleMainPanel.h"
#include "ui/panels/EnergyNotEnoughPop.h"
#include "ui/panels/LoginPanel.h"
#include "ui/panels/MainUIPanel.h"
#include "ui/panels/MenuTest.h"

using namespace engine;
using namespace testing;

namespace {

const std::string kCentre = "MainUIPanel/BottonBar/Center/";
const std::string kStart = kCentre + "Button_Start";

class MainMenuTest : public MenuTest {
protected:
    /// A new player holds 100 gold.
    void EnterWithThreeProps() {
        // The replaced table must be in place before EnterMenu starts the game. An index in the
        // tests is a row's position here, not its Id: Prop(0) is Id 7. The first two cost 60 + 40
        // = 100, exactly the gold held, so the third, at 1, is one too many.
        Override("tables/startitemconfig.json", R"([{"Id": 7, "ItemId": 101, "ItemCost": 60},
            {"Id": 3, "ItemId": 104, "ItemCost": 40}, {"Id": 5, "ItemId": 163, "ItemCost": 1}])");
        EnterMenu();
    }
    static SceneObject& Prop(int index) { return Cell(kCentre + "Tran_StartItemView", index); }
    static bool IsPicked(int index) { return Prop(index).Child("Tran_AlreadySelect").IsActive(); }
    static std::string PriceOf(int index) {
        return TextOf(Prop(index).Child("Tran_Consume/Text_ConsumeGlod"));
    }

    // Sends the presses and releases of all paths before it runs a frame. Each path is looked up
    // before its own events are sent, so it must exist at that point, even if an earlier click is
    // going to close its panel.
    void ClickInOneFrame(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            const Vec2 middle = ScreenArea(UiObject(path)).Centre();
            Send({InputEvent::Type::PointerDown, middle});
            Send({InputEvent::Type::PointerUp, middle});
        }
        RunFrames();
    }

    // Takes all the energy the player has, so that the start button opens the popup instead of a
    // run.
    void OpenEnergyPopup() {
        EnterMenu();
        UserManager::Instance().SubEnergy(Wallet().energy);
        Tap(kStart);
    }
};

TEST_F(MainMenuTest, WithoutAChannelTheLoginsOnlyButtonLeadsToTheMenu) {
    Launch();
    // Installed before the login click, so that the menu's music is recorded.
    const RecordingAudioDevice& speakers = RecordingAudioDevice::Install();
    EXPECT_FALSE(UiObject("LoginPanel/Tran_Privacy").IsActive());
    EXPECT_FALSE(UiObject("LoginPanel/Tran_ButtonList/Button_TapTap").IsActive());

    Tap("LoginPanel/Tran_ButtonList/Button_Start");
    EXPECT_FALSE(IsOpen<LoginPanel>());
    EXPECT_EQ(speakers.music, "MusicMenu");
    EXPECT_EQ(TextAt("MainUIPanel/MaxLevelNum/Text_LayerNum"), "Layer 1");
    EXPECT_EQ(TextAt(kCentre + "Text_EnergyNum"), "99999/99999");
    EXPECT_EQ(TextAt(kCentre + "Text_AreaRank"), "");

    TapMenu("Button_Share");
    EXPECT_EQ(Prompt(), "该功能暂未开放");
}

TEST_F(MainMenuTest, PropsArePickedWithinTheGoldHeld) {
    EnterWithThreeProps();
    EXPECT_EQ(SpriteOf(Prop(1).Child("Image_Icon")), "Icon_GiantPickaxe");
    EXPECT_EQ(TextOf(Prop(2).Child("Text_Name")), "More life");
    Tap(Prop(0));
    Tap(Prop(1));
    EXPECT_TRUE(IsPicked(0) && IsPicked(1));
    // A picked prop shows an empty price; the price returns when the pick is taken back.
    EXPECT_EQ(PriceOf(0), "");

    // 60 + 40 + 1 = 101 is more than 100, so the click leaves the prop unpicked.
    Tap(Prop(2));
    EXPECT_FALSE(IsPicked(2));
    EXPECT_EQ(Prompt(), "Not enough gold");
    RunFor(1.3);
    EXPECT_EQ(Prompt(), "");

    // A second click takes the pick back, which leaves 40 + 1 = 41 to pay. The gold is still 100
    // at the end, because picking alone costs nothing.
    Tap(Prop(0));
    Tap(Prop(2));
    EXPECT_EQ(PriceOf(0), "60");
    EXPECT_TRUE(IsPicked(2));
    EXPECT_EQ(Wallet().gold, 100);
}

TEST_F(MainMenuTest, ThePicksLastOnlyWhileTheGoldCoversThemAll) {
    EnterWithThreeProps();
    Tap(Prop(1));
    Tap(Prop(2));
    // The picks cost 40 + 1 = 41. At 100 - 59 = 41 gold both stay; one less drops both, although
    // 40 would still pay for either alone.
    UserManager::Instance().SubGlod(59);
    EXPECT_TRUE(IsPicked(1) && IsPicked(2));
    UserManager::Instance().SubGlod(1);
    EXPECT_FALSE(IsPicked(1) || IsPicked(2));
    EXPECT_EQ(TextAt("MainUIPanel/Gold/Amount"), "40");
    EXPECT_EQ(TextAt("MainUIPanel/Diamonds/Amount"), "100");
}

TEST_F(MainMenuTest, StartingPaysAndTakesThePropsAlongInTheOrderPicked) {
    EnterWithThreeProps();
    Tap(Prop(1));
    Tap(Prop(0));
    // Click leaves out the 0.3 seconds of Tap, so the list is read before the frames that bring in
    // the run. Index 1 was picked first, hence 104 before 101.
    Click(kStart);
    EXPECT_THAT(PropManager::Instance().InitPropList, ElementsAre(104, 101));
    RunFrames();
    EXPECT_TRUE(IsOpen<BattleMainPanel>());
    EXPECT_FALSE(IsOpen<MainUIPanel>());

    // The restart shows that the payment was saved: 100 - 40 - 60 gold, and one energy less.
    EnterMenu();
    EXPECT_EQ(TextAt("MainUIPanel/Gold/Amount"), "0");
    EXPECT_EQ(TextAt(kCentre + "Text_EnergyNum"), "99998/99999");
}

TEST_F(MainMenuTest, OfSeveralClicksInOneFrameNoneCountsAfterTheOneThatLeavesTheMenu) {
    EnterWithThreeProps();
    Tap(Prop(1));
    const int energy = Wallet().energy;
    // Only the first click may count: one energy and 40 gold are paid once, and the flower button
    // opens nothing over the run.
    ClickInOneFrame({kStart, kStart, "MainUIPanel/BottonBar/Horizon/Button_PresentFlower"});
    RunFrames();
    EXPECT_TRUE(IsOpen<BattleMainPanel>());
    EXPECT_EQ(Wallet().energy, energy - 1);
    EXPECT_EQ(Wallet().gold, 60);
}

TEST_F(MainMenuTest, ExactlyThePriceInDiamondsBuysOneEnergy) {
    OpenEnergyPopup();
    EXPECT_FALSE(IsReachable(UiObject(kStart)));
    // Read from the button, so the test holds for whatever price is configured.
    const int price = std::stoi(TextAt("EnergyNotEnoughPop/Ani/Button_Diamond/Text_Diamond"));

    // One diamond short: the energy stays 0 and the popup stays open for the next click.
    Wallet().diamond = price - 1;
    Tap("EnergyNotEnoughPop/Ani/Button_Diamond");
    EXPECT_EQ(Prompt(), "Not enough diamonds");
    EXPECT_EQ(Wallet().energy, 0);

    Wallet().diamond = price;
    Tap("EnergyNotEnoughPop/Ani/Button_Diamond");
    EXPECT_FALSE(IsOpen<EnergyNotEnoughPop>());
    EXPECT_EQ(TextAt(kCentre + "Text_EnergyNum"), "1/99999");

    // After the restart the diamonds are still spent, and the single energy bought is enough to
    // start a run.
    EnterMenu();
    EXPECT_EQ(Wallet().diamond, 0);
    Tap(kStart);
    EXPECT_TRUE(IsOpen<BattleMainPanel>());
}

TEST_F(MainMenuTest, OnlyACompletedVideoGivesEnergy) {
    OpenEnergyPopup();
    // Reports the end of a video directly, without playing one. A failed one must leave the popup
    // open, or the close button could not be clicked next.
    EnergyNotEnoughPop::AdsSuccess(false);
    Tap("EnergyNotEnoughPop/Ani/Back/Button_Close2");
    EXPECT_FALSE(IsOpen<EnergyNotEnoughPop>());
    EXPECT_EQ(Wallet().energy, 0);

    Tap(kStart);
    EnergyNotEnoughPop::AdsSuccess(true);
    EXPECT_FALSE(IsOpen<EnergyNotEnoughPop>());
    EXPECT_EQ(Wallet().energy, 1);
}

TEST_F(MainMenuTest, AWatchedVideoGivesItsEnergyEvenIfThePopupWasClosedWhileItLoaded) {
    OpenEnergyPopup();
    ClickInOneFrame({"EnergyNotEnoughPop/Ani/Button_Ads", "EnergyNotEnoughPop/Ani/Back/Button_Close2"});
    EXPECT_FALSE(IsOpen<EnergyNotEnoughPop>());
    // Runs past the end of the video, whose reward must arrive without the popup.
    RunFor(StandInVideoPanel::kLength + 1);
    EXPECT_EQ(TextAt(kCentre + "Text_EnergyNum"), "1/99999");
}

TEST_F(MainMenuTest, EveryButtonIsWithinReachInWindowsOfOtherShapes) {
    EnterMenu();
    for (const Vec2 size : {Vec2(1280, 720), Vec2(480, 1200)}) {
        World::Current().screenSize = size;
        // Lets the layout follow the new size before the buttons are looked up.
        RunFrames(2);
        for (const Button* button : UiObject("MainUIPanel").GetAllInChildren<Button>()) {
            EXPECT_TRUE(IsReachable(button->Object())) << button->Where() << " at width " << size.x;
        }
    }
}

}  // namespace
