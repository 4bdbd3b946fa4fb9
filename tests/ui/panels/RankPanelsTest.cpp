/*
 * Chooses a region for the player and checks the ranking that follows from it. Choice and Row
 * fetch cells from two scrolling lists, and ReadList turns the whole ranking into strings that can
 * be compared across a restart. A choice passes from a mark, through the confirm button, to the
 * list, the player's own row and the menu's rank text. The medal test writes a save instead, to
 * fix the places beforehand.
 */
#include "data/config/ConfigManager.h"
#include "data/progression/RankManager.h"
#include "ui/panels/MenuTest.h"
#include "ui/panels/RankListPanel.h"
#include "ui/panels/RankSelectAreaPanel.h"

using namespace engine;

namespace {

const std::string kConfirm = "RankSelectAreaPanel/Panel/Button_Confirm";
const std::string kOwnRow = "RankListPanel/Panel/RankListItem/Image_PlayerRankBg";

class RankPanelsTest : public MenuTest {
protected:
    static const std::vector<cfg::RankList>& Regions() {
        return ConfigManager::Tab().RankListConfig.DataList();
    }
    static SceneObject& Choice(int index) {
        return Cell("RankSelectAreaPanel/Panel/Tran_SkinShopScrollView", index);
    }
    static bool IsMarked(int index) { return Choice(index).Child("Bg/Tran_SelectBg").IsActive(); }
    static SceneObject& Row(int index) {
        return Cell("RankListPanel/Panel/Tran_RankListScrollView", index).Child("Bg");
    }
    /// Each row as "place, region, value", from the top to the bottom.
    static std::vector<std::string> ReadList() {
        // Scrolls through as many rows as there are regions. The checks in the loop run on each
        // call, so the reading after a restart tests the medals again.
        std::vector<std::string> rows;
        for (int index = 0; index < std::ssize(Regions()); ++index) {
            SceneObject& row = Row(index);
            rows.push_back(fmt::format("{}, {}, {}", TextOf(row.Child("Text_RankNum")),
                                       TextOf(row.Child("Text_AreaName")),
                                       TextOf(row.Child("Text_RankValue"))));
            // Cells are used again further down, and must lose their medals on the way.
            EXPECT_EQ(row.Child("Image_Num").IsActive(), index < 3) << rows.back();
            EXPECT_EQ(row.Child("Image_Bg").IsActive(), index < 3) << rows.back();
        }
        return rows;
    }
};

TEST_F(RankPanelsTest, AMarkIsNotAChoiceUntilItIsConfirmed) {
    EnterMenu();
    TapMenu("Button_Rank");
    // Confirming without a mark must choose nothing and leave the panel open for the clicks below.
    Tap(kConfirm);
    Tap(Choice(0));
    // The second mark replaces the first.
    Tap(Choice(1));
    EXPECT_FALSE(IsMarked(0));
    EXPECT_TRUE(IsMarked(1));

    // Closing without confirming forgets the mark, and no region counts as chosen.
    Tap("RankSelectAreaPanel/Panel/Button_Close2");
    TapMenu("Button_Rank");
    EXPECT_FALSE(IsMarked(1));
    EXPECT_FALSE(RankManager::Instance().IsAlreadSlectArea());
}

TEST_F(RankPanelsTest, AChosenRegionIsListedInAnOrderThatSurvivesARestart) {
    EnterMenu();
    TapMenu("Button_Rank");
    Tap(Choice(static_cast<int>(Regions().size()) - 1));
    Tap(kConfirm);
    EXPECT_FALSE(IsOpen<RankSelectAreaPanel>());

    const std::vector<std::string> rows = ReadList();
    const std::string place = TextAt(kOwnRow + "/Text_PlayerRankNum");
    EXPECT_EQ(TextAt(kOwnRow + "/Text_PlayerAreaName"), Regions().back().RegionNameEn);
    // Places count from 1 and rows from 0, so place 3 is rows.at(2). The player's own row must
    // repeat that line in place, name and value.
    EXPECT_EQ(rows.at(std::stoi(place) - 1), fmt::format("{}, {}, {}", place, Regions().back().RegionNameEn,
                                                         TextAt(kOwnRow + "/Text_PlayerRankValue")));
    EXPECT_EQ(TextAt("MainUIPanel/BottonBar/Center/Text_AreaRank"), "Region rank: " + place);

    // With another seed, values drawn afresh would differ; equal rows show that they were kept.
    ++platform.seed;
    EnterMenu();
    TapMenu("Button_Rank");
    EXPECT_EQ(ReadList(), rows);
}

TEST_F(RankPanelsTest, TheOwnRowWearsAMedalOnlyInTheFirstThreePlaces) {
    struct Case {
        int region;
        std::string place, background, medal;
    };
    // Set before the game starts; in Chinese the row shows RegionName, not RegionNameEn.
    settings = R"({"languageType": "Chinese"})";
    // The values rank the regions 4, 3, 2, 1. Region 3 with 30 is second and gets a medal; region
    // 1 with 10 is fourth, just outside the first three.
    for (const Case& own : {Case{3, "2", "Back_List2", "Icon_Second"}, Case{1, "4", "Back_List", ""}}) {
        // The save is written between Quit and EnterMenu, so that the next start reads it.
        Quit();
        WriteSave(R"({"RankInfo": {"RankValueDic": {"4": 40, "3": 30, "2": 20, "1": 10}, "SelectAreaId": )" +
                  std::to_string(own.region) + "}}");
        EnterMenu();
        TapMenu("Button_Rank");
        const SceneObject& medal = UiObject(kOwnRow + "/Image_PlayerRankNum");
        // A hidden medal counts as "", whatever sprite it may still hold.
        EXPECT_EQ(medal.IsActive() ? SpriteOf(medal) : "", own.medal);
        EXPECT_EQ(SpriteOf(UiObject(kOwnRow)), own.background);
        EXPECT_EQ(TextAt(kOwnRow + "/Text_PlayerRankNum"), own.place);
        EXPECT_EQ(TextAt(kOwnRow + "/Text_PlayerAreaName"),
                  ConfigManager::Tab().RankListConfig[own.region].RegionName);
    }
}

}  // namespace
