/*
 * Raises the memorial's goods with flowers and checks the offerings panel, the models in the
 * garden, and the way in and out. Most tests begin with OpenOfferings, which restarts the game, so
 * calling it again also checks what was saved. Flowers are added through UserManager, then given
 * either by a click on the panel or by DeadDayManager directly. The panel's texts and the scene's
 * children are read afterwards to see the new grade.
 */
#include "data/progression/DeadDayManager.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneGraph.h"
#include "engine/ui/UiSystem.h"
#include "support/RecordingAudioDevice.h"
#include "ui/panels/MainUIPanel.h"
#include "ui/panels/MenuTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kLily = 202, kMarigold = 204;

class MemorialPanelsTest : public MenuTest {
protected:
    void OpenOfferings() {
        EnterMenu();
        TapMenu("Button_PresentFlower");
        Tap("DeadDayMainPanel/Button_GiveFlower");
    }
    /// It takes three marigolds and then seven.
    static SceneObject& Altar(const std::string& child) {
        return Cell("GiveFlowerPanel/Panel/Tran_ItemScrollView", 0).Child(child);
    }
    // Reads the counts in the order of the panel's children, where lilies come second and
    // marigolds fourth.
    static std::vector<std::string> FlowerCounts() {
        std::vector<std::string> counts;
        for (SceneObject* cell : UiObject("GiveFlowerPanel/Panel/Tran_FlowerList").Children()) {
            counts.push_back(TextOf(cell->Child("Num")));
        }
        return counts;
    }
};

TEST_F(MemorialPanelsTest, OfferingsRaiseAGoodToItsTopGradeForGood) {
    OpenOfferings();
    // Eleven marigolds pay for both steps: 11 - 3 = 8, then 8 - 7 = 1 is left over.
    UserManager::Instance().AddFlower(kMarigold, 11);
    EXPECT_EQ(TextOf(Altar("Text_Name")), "祭坛 Altar(1/3)");
    EXPECT_EQ(SpriteOf(Altar("Button_Give/Image_FlowerIcon")), "Icon_Marigold");

    Tap(Altar("Button_Give"));
    EXPECT_THAT(FlowerCounts(), ElementsAre("0", "0", "0", "8"));
    EXPECT_EQ(TextOf(Altar("Text_Name")), "祭坛 Altar(2/3)");
    EXPECT_EQ(TextOf(Altar("Button_Give/Text_GiveFlower")), "7");
    Tap(Altar("Button_Give"));
    EXPECT_FALSE(Altar("Button_Give").IsActive());

    // The restart must bring back the top grade and the one flower left. At the top the name
    // carries no "(n/3)" and there is no button.
    OpenOfferings();
    EXPECT_THAT(FlowerCounts(), ElementsAre("0", "0", "0", "1"));
    EXPECT_EQ(TextOf(Altar("Text_Name")), "祭坛 Altar");
    EXPECT_EQ(SpriteOf(Altar("Image_Icon")), "Icon_Altar3");
    EXPECT_FALSE(Altar("Button_Give").IsActive());
}

TEST_F(MemorialPanelsTest, EveryGradeOfEveryGoodStandsInTheGarden) {
    OpenOfferings();
    DeadDayManager& memorial = DeadDayManager::Instance();
    for (int good : memorial.GetAllSceneGoodIDs()) {
        while (true) {
            // The row of the current grade. It is fetched anew in each round, and still holds the
            // old grade after GiveFlower, so the check below can ask for exactly one more.
            const cfg::GiveFlower& row = *memorial.GetCfgBySceneGoodId(good);
            const SceneObject* mount = SceneGraph::Current().Find("TranPosRoot/" + row.MountRoot);
            ASSERT_NE(mount, nullptr) << row.MountRoot;
            // A single child means that the model of the grade before has gone from the mount.
            ASSERT_THAT(mount->Children(), SizeIs(1)) << row.Model;
            EXPECT_THAT(mount->Children().front()->Name(), StartsWith(row.Model));
            // Stands after the model checks, so that the top grade is checked too.
            if (row.Grade == memorial.GetMaxGradeBySceneGoodId(good)) break;
            UserManager::Instance().AddFlower(row.UpgradeNeedType, row.UpgradeNeedNumber);
            memorial.GiveFlower(good);
            ASSERT_EQ(memorial.GetCfgBySceneGoodId(good)->Grade, row.Grade + 1);
        }
    }
}

TEST_F(MemorialPanelsTest, TooFewOfTheRightFlowerRaiseNothing) {
    OpenOfferings();
    // Nine lilies do not help: the altar wants three marigolds and there are two. A refusal must
    // also leave both counts as they were.
    UserManager::Instance().AddFlower(kLily, 9);
    UserManager::Instance().AddFlower(kMarigold, 2);
    Tap(Altar("Button_Give"));
    EXPECT_EQ(Prompt(), "鲜花不足");
    EXPECT_THAT(FlowerCounts(), ElementsAre("0", "9", "0", "2"));
    EXPECT_THAT(TextOf(Altar("Text_Name")), EndsWith("(1/3)"));
}

TEST_F(MemorialPanelsTest, TheMemorialLeavesDragsToTheCameraAndLeadsBackToTheMenu) {
    EnterMenu();
    const RecordingAudioDevice& speakers = RecordingAudioDevice::Install();
    TapMenu("Button_PresentFlower");
    EXPECT_EQ(speakers.music, "MusicMemorial");

    const Vec3 before = Camera::Main()->Object().Position();
    // The drag starts in the middle of the screen, over the open memorial panel, which must let it
    // through. Only the distance is checked, not the direction in which the camera moves.
    const Vec2 from = World::Current().screenSize / 2.0f, to = from + Vec2(100, 0);
    Press(from);
    MoveTo(to);
    Release(to);
    RunFor(0.3);
    EXPECT_GT(glm::distance(Camera::Main()->Object().Position(), before), 1);

    // The offerings lie over the memorial panel, so they are closed before its quit button is
    // clicked.
    Tap("DeadDayMainPanel/Button_GiveFlower");
    Tap("GiveFlowerPanel/Panel/Button_Close2");
    Tap("DeadDayMainPanel/Button_Quit");
    EXPECT_TRUE(IsOpen<MainUIPanel>());
    EXPECT_EQ(speakers.music, "MusicMenu");
}

}  // namespace
