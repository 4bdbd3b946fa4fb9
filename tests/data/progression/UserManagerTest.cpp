/*
 * Checks the player's amounts: when a new player's section is first written, how amounts are
 * limited, which calls send events, and when energy is refilled. The tests read the live values,
 * the events and the saved text.
 */
#include <climits>

#include "data/progression/ProgressionTest.h"

using namespace testing;

namespace {

using UserManagerTest = ProgressionTest;

TEST_F(UserManagerTest, ANewPlayerReachesTheFileWithTheFirstChange) {
    Launch();
    // Adding nothing is no change, so the section stays null even after frames have run.
    User().AddGlod(0);
    RunFrames();
    EXPECT_THAT(ReadSave(), HasSubstr(R"("UserInfo":null)"));
    User().AddFlower(203, 2);
    RunFrames();
    EXPECT_THAT(ReadSave(),
                HasSubstr(R"({"userId":1,"userName":"Pellan","diamond":100,"gold":100,"energy":99999,)"
                          R"("flowerDic":{"203":2},"todayShareNum":0,"IsAgreePrivacyPolicy":false,)"
                          R"("RefreshDay":15})"));
}

TEST_F(UserManagerTest, AmountsStopAtTheirEndsAndOnlyRealChangesAreAnnounced) {
    Launch();
    // Only five of the eight calls below send an event. The first two change nothing, and taking 4
    // flowers from 3 is refused with a log entry.
    Listen({ResNumChange, EnergyChange, FlowerNumChange});
    User().AddEnergy(0);
    User().SubEnergy(-1);
    // A new player has 100 gold, so taking 150 ends at 0 rather than at -50. Diamonds likewise
    // stop at INT_MAX instead of overflowing.
    User().SubGlod(150);
    User().AddDiamond(INT_MAX);
    User().SubEnergy(1);
    User().AddFlower(202, 3);
    User().SubFlower(202, 4);
    User().SubFlower(202, 3);

    EXPECT_THAT(TakeEvents(),
                ElementsAre(ResNumChange, ResNumChange, EnergyChange, FlowerNumChange, FlowerNumChange));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("花:202数量不足4"));
    EXPECT_EQ(User().UserInfo->gold, 0);
    EXPECT_EQ(User().UserInfo->diamond, INT_MAX);
    EXPECT_EQ(User().GetFlowerNum(202), 0);
    // Spending the last flower leaves an entry of 0, which is enough for an amount of 0. Kind 201
    // was never held and has no entry, so even 0 is refused.
    EXPECT_TRUE(User().HasFlower(202, 0));
    EXPECT_FALSE(User().HasFlower(201, 0));
}

TEST_F(UserManagerTest, EnergyComesBackAtTheFirstStartOfAnotherDay) {
    Launch();
    User().SubEnergy(9);
    // A restart on the same day keeps the 99990; only the changed day below refills the energy.
    Restart();
    EXPECT_EQ(User().UserInfo->energy, 99990);
    ++dayOfMonth;
    Restart();
    EXPECT_EQ(User().UserInfo->energy, 99999);
    Quit();
    EXPECT_THAT(ReadSave(), HasSubstr(R"("RefreshDay":16)"));
}

}  // namespace
