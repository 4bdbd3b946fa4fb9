/*
 * Raises one memorial good from its first grade to its last by offering flowers, then checks what
 * happens beyond the top, for an unknown good and after a restart. The flowers come from the user
 * manager and the grades from the memorial manager, and both must reach the save.
 */
#include "data/progression/DeadDayManager.h"

#include "data/progression/ProgressionTest.h"

using namespace testing;

namespace {

using DeadDayManagerTest = ProgressionTest;

TEST_F(DeadDayManagerTest, AnOfferingPaysForTheGradeItLeavesUpToTheTop) {
    constexpr int kGood = 2;
    Launch();
    DeadDayManager& memorial = DeadDayManager::Instance();
    Listen({FlowerNumChange, GiveFlower});
    // Each round first offers with no flowers, which must change nothing, then with exactly the
    // price of the current grade. The events are one FlowerNumChange for the gift, one for the
    // payment and then GiveFlower.
    for (int grade = 1; grade < memorial.GetMaxGradeBySceneGoodId(kGood); ++grade) {
        const cfg::GiveFlower& row = *memorial.GetCfgBySceneGoodId(kGood);
        ASSERT_EQ(row.Grade, grade);
        memorial.GiveFlower(kGood);
        EXPECT_EQ(Prompt(), "鲜花不足");
        User().AddFlower(row.UpgradeNeedType, row.UpgradeNeedNumber);
        memorial.GiveFlower(kGood);
        EXPECT_THAT(TakeEvents(), ElementsAre(FlowerNumChange, FlowerNumChange, GiveFlower));
        EXPECT_EQ(User().GetFlowerNum(row.UpgradeNeedType), 0);
    }

    const int flower = memorial.GetCfgBySceneGoodId(kGood)->UpgradeNeedType;
    // The flowers are plentiful, so only the top grade can refuse the offering; all 99 must still
    // be there after the restart.
    User().AddFlower(flower, 99);
    memorial.GiveFlower(kGood);
    memorial.GiveFlower(77);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("逻辑错误,SceneGoodId2 not Level 4", "GiveFlower is null,sceneGoodId:77"));
    Restart();
    EXPECT_EQ(User().GetFlowerNum(flower), 99);
    EXPECT_THAT(ReadSave(), HasSubstr(R"({"SceneGoodLevelDic":{"1":1,"2":3,"3":1,"4":1}})"));
}

}  // namespace
