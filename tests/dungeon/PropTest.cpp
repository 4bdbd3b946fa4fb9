/*
 * Follows props from the ground to their effect: what the magnet draws, money into the wallet,
 * combat props into the inventory, props given at the start and the flowers of the task. Catch
 * drops a pickup on the miner and waits until it is gone; recorders on two events then tell
 * whether it was kept or used at once. In the inventory a prop goes by a guid that counts up
 * within the run, while its item id tells the kind.
 */
#include "app/framework/EventMgr.h"
#include "data/progression/UserManager.h"
#include "dungeon/DungeonTest.h"
#include "dungeon/props/PropBase.h"
#include "dungeon/state/PropManager.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kBomb = 101, kSickle = 103, kGem = 131, kCoin = 132, kLily = 202, kMarigold = 204;

/// Notes the ids that an event carries.
struct IdRecorder : Tracked {
    // The subscription points at this very object, so a recorder has to stay where it was made.
    explicit IdRecorder(EventEnum event) { EventMgr::AddEvent(event, {this, &IdRecorder::Note}); }
    // Throws if the event carries no argument or its first one is not an int.
    void Note(const Arguments& param) { ids.push_back(std::any_cast<int>(param.at(0))); }

    std::vector<int> ids;
};

class PropTest : public DungeonTest {
protected:
    static PropManager& Props() { return PropManager::Instance(); }

    void Catch(int itemId) {
        // The handle becomes empty when the pickup is destroyed, which is the sign that it was
        // taken.
        const Handle<SceneObject> pickup = DropPickup(itemId, AvatarPosition() + kUp);
        ASSERT_TRUE(RunUntil([&] { return !pickup; }, 0.5));
    }
};

TEST_F(PropTest, TheMagnetDrawsWhatIsFreeAndInRange) {
    Land();
    PlaceAvatar(CellAt(9, 6));
    RunFrames(2);
    const Handle<PropBase> buried = OreAt(9, 8).oreGo->Child<PropBase>("../Item");
    // Without this check, the flower could be left behind merely for being out of range.
    ASSERT_TRUE(Avatar().CheckInRange(buried->Position()));
    // The two drops lie a hundredth of a unit on either side of the edge.
    const Vec3 edge = AvatarPosition() + kRight * Avatar().PickUpRange();
    const Handle<SceneObject> near = DropPickup(kCoin, edge - kRight * 0.01f);
    const Handle<SceneObject> far = DropPickup(kGem, edge + kRight * 0.01f);

    RunFrames(6);
    const Vec3 before = near->Position();
    RunFrames();
    EXPECT_NEAR(glm::distance(before, near->Position()), 0.2, 1e-4);

    RunFor(1);
    EXPECT_FALSE(near);
    EXPECT_TRUE(far);
    EXPECT_TRUE(buried);

    // The wider range now takes in the gem that was just outside.
    Avatar().ElevatePickRange();
    EXPECT_TRUE(RunUntil([&] { return !far; }, 1));
}

TEST_F(PropTest, MoneyReachesTheWalletAndIsThereAfterARestart) {
    Land();
    // A copy, since the wallet's own record changes with each catch.
    const UserInfo before = *UserManager::Instance().UserInfo;
    const IdRecorder got(EventEnum::DungenoPropGet), used(EventEnum::DungenPropUse);

    for (int id : {kCoin, kGem, kCoin}) Catch(id);
    EXPECT_THAT(used.ids, ElementsAre(kCoin, kGem, kCoin));
    EXPECT_THAT(got.ids, IsEmpty());
    EXPECT_THAT(Props().GetAllProps(), IsEmpty());

    Restart();
    EXPECT_EQ(UserManager::Instance().UserInfo->gold, before.gold + 2);
    EXPECT_EQ(UserManager::Instance().UserInfo->diamond, before.diamond + 1);
}

TEST_F(PropTest, CombatPropsWaitInTheInventoryAndANewOneTakesTheFreedPlace) {
    Land();
    const IdRecorder got(EventEnum::DungenoPropGet), used(EventEnum::DungenPropUse);
    // The coin uses up guid 1 though it is not kept, so the bombs are 2, 3 and 4.
    for (int id : {kCoin, kBomb, kBomb, kBomb}) Catch(id);
    EXPECT_THAT(got.ids, ElementsAre(kBomb, kBomb, kBomb));

    Props().UsePropByGuid(3, false);
    // The guid is no longer held, so the second use does nothing and fires no event.
    Props().UsePropByGuid(3, false);
    EXPECT_THAT(used.ids, ElementsAre(kCoin, kBomb));
    EXPECT_EQ(Props().GetPropCfg(3), nullptr);

    Catch(kSickle);
    // The sickle gets the next guid, 5, but stands where 3 was.
    EXPECT_THAT(Props().GetAllProps(), ElementsAre(2, 5, 4));
    Props().UsePropByCfgId(kBomb);
    // Of the two bombs left, the later one, 4, was used.
    EXPECT_THAT(Props().GetAllProps(), ElementsAre(2, 5));

    Enter({kSickle});
    EXPECT_THAT(Props().GetAllProps(), ElementsAre(1)) << "a new run has a new inventory";
}

TEST_F(PropTest, StartPropsAreHeldOrTakeEffectAtOnce) {
    Enter({161, kBomb, 162, 163, kSickle, 164});

    // The sickle comes first, though the bomb was given before it.
    EXPECT_EQ(Props().GetWeaponCfgID(1), kSickle);
    EXPECT_EQ(Props().GetWeaponCfgID(2), kBomb);
    EXPECT_THAT(Props().InitPropList, IsEmpty());
    EXPECT_FLOAT_EQ(Stats().MingingSpped, 12.24f);
    EXPECT_EQ(Stats().MoveSpeed, 8);
    EXPECT_EQ(Stats().HP, 120);
    EXPECT_EQ(Stats().MaxHP, 120);
    const float range = Avatar().PickUpRange();

    const SceneObject& caption = Avatar().Object().Child("主角/Canvas/lifeValue");
    EXPECT_TRUE(caption.IsActive());
    RunFor(1.1);
    EXPECT_FALSE(caption.IsActive());

    Enter();
    EXPECT_EQ(Stats().MaxHP, 100) << "growth ends with its run";
    // The start props had widened the range by 5.
    EXPECT_EQ(Avatar().PickUpRange(), range - 5);
}

TEST_F(PropTest, OnlyTheTasksFlowerCountsAndEachFromTheGoalOnThrowsTheAward) {
    Land();
    Catch(kLily);
    Catch(kMarigold);
    // The task asks for 204, so the lily adds nothing.
    EXPECT_EQ(Level().FlowerNum, 1);
    EXPECT_EQ(UserManager::Instance().GetFlowerNum(kMarigold), 1);
    EXPECT_EQ(UserManager::Instance().GetFlowerNum(kLily), 0);
    RunFor(1);
    // One marigold is below the goal of two, so there is no award yet.
    EXPECT_EQ(Level().Glod, 0);

    // The second and the third marigold each bring 20 coins and 20 gems.
    for (int total : {20, 40}) {
        Catch(kMarigold);
        RunFor(2.5);
        EXPECT_EQ(Level().Glod, total);
        EXPECT_EQ(Level().Diamond, total);
    }
}

}  // namespace
