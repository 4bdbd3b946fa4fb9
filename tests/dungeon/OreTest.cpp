/*
 * Checks how a map is built and how its ores give way to the pick, to falling rocks, to bombs and
 * to blasts. A test finds an ore by its cell and either puts the miner before it and runs frames,
 * or calls the ore manager or the rock collision directly for exact damage. An ore goes from whole
 * to cracked to gone. Cracking replaces its object but not its property, so tests keep the
 * property and ask OreAt again for the object.
 */
#include <set>

#include "dungeon/DungeonTest.h"
#include "dungeon/map/MapCreate.h"
#include "dungeon/map/RockCollision.h"
#include "dungeon/props/PropBase.h"
#include "dungeon/state/PropManager.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/SceneGraph.h"

using namespace engine;
using namespace testing;

namespace {

class OreTest : public DungeonTest {
protected:
    /// Stands just south of the cell, facing it.
    static void StandBefore(int x, int z) { PlaceAvatar(CellAt(x, z) - kForward * 1.3f); }

    // The item hangs beside the ore's object, not below it, so it outlives the ore.
    static PropBase& ItemOver(const Ore& ore) { return ore.oreGo->Child<PropBase>("../Item"); }
    static SceneObject& Rocks() { return *SceneGraph::Current().Find("BlowEffect"); }
    static void DropRockOn(SceneObject& object) {
        Rocks().Require<RockCollision>().OnParticleCollision(object, {});
    }
};

TEST_F(OreTest, BuildsTheFloorAndTheCellsOfTheMap) {
    // Prepared and launched by hand, because Enter would otherwise write its content after this
    // override. With the game running, it leaves the content alone.
    PrepareContent();
    Override("tables/level_1010.json", R"([
        {"PositionId": 1, "Row": 2, "Column": 3, "OreId": 1012, "ItemId": 163, "MonsterId": 1010, "CanBorn": 1},
        {"PositionId": 2, "Row": 4, "Column": 3, "OreId": 99, "ItemId": 163, "MonsterId": 1010, "CanBorn": 1}])");
    Launch();
    Enter();

    const auto& cells = SceneGraph::Current().Find("Map")->Children();
    ASSERT_THAT(cells, SizeIs(2));
    EXPECT_EQ(cells[0]->Name(), "1012");
    // Row counts along x and Column along z, in steps of 1.5: 2 gives 3, and 3 gives 4.5.
    EXPECT_EQ(cells[0]->Position(), Vec3(3, 0, 4.5));
    EXPECT_FALSE(cells[0]->Child("Monster").IsActiveSelf());
    EXPECT_EQ(cells[0]->Child<PropBase>("Item").Position(), Vec3(3, 3, 4.5));
    EXPECT_FALSE(cells[0]->Child<PropBase>("Item").IsCanPickUp());
    // Ore 99 is not in the ore table, so its cell stays bare, even without the item and monster it
    // names.
    EXPECT_EQ(cells[1]->Name(), "Grid");
    EXPECT_THAT(cells[1]->Children(), IsEmpty());

    const SceneObject& floor = *MapCreate::Instance->Grid;
    EXPECT_EQ(floor.Require<MeshRenderer>().material.GetVector(Material::kTiling), Vec4(22.5, 15, 0, 0));
    // The goal is beyond the floor, which ends with cell 14, and the ore at (2, 3) stands in the
    // straight way.
    const auto way = MapCreate::Instance->meshSurface->FindPath(CellAt(0, 3), CellAt(30, 3));
    ASSERT_THAT(way, SizeIs(Gt(2))) << "it goes round the ore";
    EXPECT_NEAR(way.back().x, CellAt(14, 3).x, 0.75) << "and ends at the wall";
}

TEST_F(OreTest, BombsOpenTheLandingSpotAndFreeWhatIsThereWithoutSpillingGold) {
    map = {"$$$$$$$$$$$", "$$$$$$$$$$$", "$$$$$$$$$$$", "$$$$$$$$$$$", "$$$$$$$$$$$", "$$$$$Sh$$$$",
           "$$$$$L$$$$$", "$$$$$$$$$$$", "$$$$$$$$$$$", "$$$$$$$$$$$", "$$$$$$$$$$$"};
    Enter();
    // Taken before the landing, because the ore through which it is found will be blown up.
    const Handle<SceneObject> hidden = OreAt(6, 5).oreGo->Child("../Monster");

    AwaitLanding();

    EXPECT_THAT(AvatarPosition(), IsNear(CellAt(5, 5), 0.1));
    EXPECT_TRUE(OreAt(0, 0).oreGo);
    EXPECT_TRUE(hidden->IsActive());
    // The bombs also free the life prop under L, and the miner picks it up.
    EXPECT_TRUE(RunUntil([] { return Stats().MaxHP == 120; }));
    EXPECT_EQ(Level().Glod, 0);
}

TEST_F(OreTest, MiningCracksThenBreaksAndPaysByTheDamage) {
    Land();
    StandBefore(3, 8);
    const Ore gold = OreAt(3, 8);

    ASSERT_TRUE(RunUntil([&] { return gold.oreProperty->OreLife == 20; }));
    EXPECT_TRUE(gold.oreGo);
    // Two swings of 10 bring gold from 30 to 10, below its half of 15, so this blow cracks it.
    ASSERT_TRUE(RunUntil([&] { return gold.oreProperty->OreLife == 10; }));
    EXPECT_FALSE(gold.oreGo);
    EXPECT_EQ(OreAt(3, 8).oreGo->Name(), "Ore1012Cracked");
    ASSERT_TRUE(RunUntil([] { return !OreAt(3, 8).oreGo; }));

    StandBefore(5, 8);
    ASSERT_TRUE(RunUntil([] { return !OreAt(5, 8).oreGo; }));
    RunFor(1);
    EXPECT_EQ(Level().Glod, 3);
    EXPECT_EQ(Level().Diamond, 2);
}

TEST_F(OreTest, OneSwingHitsEveryOreInReachAndNoneThatWasLeft) {
    Land();
    // Cells are 1.5 apart, so 0.75 puts the miner midway between the two rocks.
    PlaceAvatar(CellAt(13, 8) + Vec3(0.75, 0, -1.3));
    const auto left = OreAt(13, 8).oreProperty, right = OreAt(14, 8).oreProperty;
    ASSERT_TRUE(RunUntil([&] { return left->isDamage; }));
    EXPECT_TRUE(right->isDamage);

    RunFrames(2);
    PlaceAvatar(CellAt(13, 4));
    RunFor(1.5);
    // One swing took 10 of the 20. In the 1.5 seconds since, three more would have had time to
    // land.
    EXPECT_EQ(left->OreLife, 10);
}

TEST_F(OreTest, KeepsTheRemainderOfTheDamageAndDropsNothingFromAnEmptyVein) {
    Enter();
    const auto& pickups = PropManager::Instance().PropList;
    // Items buried in the map are in this list from the start, so only the growth is compared.
    const size_t items = pickups.size();

    const Ore gold = OreAt(3, 8);
    OreManager::Instance->Mine(*gold.oreGo, 7);
    EXPECT_THAT(pickups, SizeIs(items));
    // 30 life hold 3 coins, so one falls for every 10 damage. 7 gives none; with 17 more it is 24,
    // which gives two and carries 4 over.
    OreManager::Instance->Mine(*gold.oreGo, 17);
    EXPECT_THAT(pickups, SizeIs(items + 2));
    EXPECT_FLOAT_EQ(gold.oreProperty->OreGetValue, 4);

    const Ore empty = OreAt(7, 8);
    OreManager::Instance->Mine(*empty.oreGo, 25);
    EXPECT_THAT(pickups, SizeIs(items + 2));
    EXPECT_EQ(empty.oreProperty->OreGetValue, 0);
}

TEST_F(OreTest, ARockTakesAnOreOneStageAtATimeAndFreesItsItem) {
    Land();
    const Handle<PropBase> flower = ItemOver(OreAt(9, 8));
    const size_t pickups = PropManager::Instance().PropList.size();

    DropRockOn(*OreAt(9, 8).oreGo);
    // The rock does 25 to an ore of 20 life. Though that is more than both stages have, the ore
    // only cracks, and the flower waits for the next hit.
    EXPECT_EQ(OreAt(9, 8).oreProperty->OreLife, -5);
    EXPECT_FALSE(flower->IsCanPickUp());
    DropRockOn(*OreAt(9, 8).oreGo);
    EXPECT_FALSE(OreAt(9, 8).oreGo);
    EXPECT_TRUE(flower->IsCanPickUp());

    DropRockOn(*OreAt(3, 8).oreGo);
    EXPECT_THAT(PropManager::Instance().PropList, SizeIs(pickups)) << "gold spills nothing";
}

TEST_F(OreTest, FallingRocksHurtAnInvincibleMinerAndCanEndTheRun) {
    Land();
    Stats().HP = 7;
    Avatar().isWuDi = true;

    // Where the rocks fall is not certain to be on the miner, so they get up to three goes, each
    // placed above him afresh and restarted by the switch.
    for (int strike = 0; strike < 3 && !Avatar().isDead; ++strike) {
        Rocks().SetPosition(AvatarPosition() + kUp * 20.0f);
        Rocks().SetActive(true);
        RunFor(4);
        Rocks().SetActive(false);
    }

    EXPECT_TRUE(Avatar().isDead);
    EXPECT_TRUE(Level().DungenoEnd());
}

TEST_F(OreTest, DrawsAmongTheLiveOresUntilNoneIsLeft) {
    Enter();
    OreManager& ores = *OreManager::Instance;
    std::set<int> drawn;
    // The map has at most eight ore cells, so it is next to impossible that 200 draws miss one.
    for (int i = 0; i < 200; ++i) drawn.insert(ores.GetRangeOre().oreGo->Id());
    EXPECT_THAT(drawn, SizeIs(ores.oreDic.size()));

    // A blast removes an ore whole, without the cracked stage, so one for each ore empties the
    // level. The draw after that gives an ore without an object.
    for (size_t i = 0; i < drawn.size(); ++i) ores.Blast(*ores.GetRangeOre().oreGo);
    EXPECT_FALSE(ores.GetRangeOre().oreGo);
}

}  // namespace
