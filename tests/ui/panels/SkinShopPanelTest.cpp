/*
 * Opens the skin shop from the menu, taps its cells and compares the tags and the diamond count
 * that the screen then shows. The fixture puts in its own skin table before the menu is entered,
 * and both tests check the three tags together, so a tap that changes a neighbouring cell is
 * noticed too.
 */
#include "ui/panels/SkinShopPanel.h"

#include "ui/panels/MenuTest.h"

using namespace engine;
using namespace testing;

namespace {

class SkinShopPanelTest : public MenuTest {
protected:
    SkinShopPanelTest() {
        // Skin 2 stands before skin 1, and the tests expect 60, 40, 1, so the cells must follow
        // the rows and not the ids.
        Override("tables/skinshopconfig.json", R"([
            {"SkinId": 2, "SkinCost": 60, "SkinModel": "WeaponHammer", "SkinIcon": "Icon_WeaponHammer"},
            {"SkinId": 1, "SkinCost": 40, "SkinModel": "WeaponCrystal", "SkinIcon": "Icon_WeaponCrystal"},
            {"SkinId": 9, "SkinCost": 1, "SkinModel": "WeaponDrill", "SkinIcon": "Icon_WeaponDrill"}])");
    }
    void OpenShop() {
        EnterMenu();
        TapMenu("Button_SkinShop");
    }
    static SceneObject& Skin(int index) { return Cell("SkinShopPanel/Panel/Tran_SkinShopScrollView", index); }
    /// The price or the state that each cell shows.
    static std::vector<std::string> Tags() {
        std::vector<std::string> tags;
        for (int index = 0; index < 3; ++index) {
            tags.push_back(Skin(index).Child("Traffic_State").GetInChildren<Text>()->text);
        }
        return tags;
    }
    static std::string Diamonds() { return TextAt("SkinShopPanel/Panel/Image_Diamand/Text_DiamandNum"); }
};

TEST_F(SkinShopPanelTest, SkinsAreBoughtTakenOffAndDressedAndStaySoAfterARestart) {
    OpenShop();
    EXPECT_THAT(Tags(), ElementsAre("60", "40", "1"));
    EXPECT_EQ(TextOf(Skin(0).Child("Text_Name")), "Forge hammer");
    EXPECT_EQ(TextOf(Skin(2).Child("Text_Name")), "");

    Tap(Skin(0));
    // A balance of 40 after paying 60 means 100 diamonds at the start, and the second skin takes
    // the rest.
    EXPECT_EQ(Diamonds(), "40");
    Tap(Skin(1));
    EXPECT_THAT(Tags(), ElementsAre("Equip", "In hand", "1"));
    Tap(Skin(1));
    EXPECT_THAT(Tags(), ElementsAre("Equip", "Equip", "1"));
    Tap(Skin(0));
    EXPECT_THAT(Tags(), ElementsAre("In hand", "Equip", "1"));

    OpenShop();
    EXPECT_THAT(Tags(), ElementsAre("In hand", "Equip", "1"));
    EXPECT_EQ(Diamonds(), "0");
}

TEST_F(SkinShopPanelTest, TooFewDiamondsBuyNothing) {
    OpenShop();
    // 100 - 41 leaves 59, one short of the first skin's 60.
    UserManager::Instance().SubDiamond(41);
    Tap("SkinShopPanel/Button_Close");
    EXPECT_FALSE(IsOpen<SkinShopPanel>());

    TapMenu("Button_SkinShop");
    Tap(Skin(0));
    EXPECT_EQ(Prompt(), "宝石不足");
    EXPECT_THAT(Tags(), ElementsAre("60", "40", "1"));
    EXPECT_EQ(Diamonds(), "59");
}

}  // namespace
