/*
 * Holds the shipped content to what the rules of a run rely on. The game is launched during
 * set-up, so `map` and `level` of the base class have no effect here. The tests then go through
 * the level, item and monster tables row by row and build what each row names in a live run, so a
 * new row is covered without a change here.
 */
#include "app/GameManager.h"
#include "app/procedures/Procedures.h"
#include "assets/ResLoaderManager.h"
#include "data/config/ConfigManager.h"
#include "dungeon/DungeonTest.h"
#include "dungeon/monsters/AIData.h"
#include "dungeon/monsters/Spawning.h"
#include "dungeon/props/PropBase.h"
#include "dungeon/state/DungenoManager.h"
#include "engine/animation/Clip.h"
#include "engine/physics/CharacterMotor.h"

using namespace engine;
using namespace testing;

namespace {

/// What the rules of a run take for granted about the shipped tables, maps, templates and clips.
class ShippedContentTest : public DungeonTest {
protected:
    // Launched here, so that Enter puts nothing of its own into the content.
    void SetUp() override { Launch(); }
};

TEST_F(ShippedContentTest, OnEveryMapTheMinerComesDownOnOpenFloor) {
    for (const cfg::Level& row : ConfigManager::Tab().LevelConfig.DataList()) {
        SCOPED_TRACE(row.LevelId);
        GameManager::Procedure->ChangeProcedure<ProcedureBattle>();
        // The dungeon is created for the row's level after the change of procedure and before any
        // frame runs, so the scene that starts is that level's.
        DungenoManager::Instance().CreateDungeno(row.LevelId);
        RunFrames();
        AwaitLanding();
        // A height near zero means that he stands on the floor and not on top of an ore.
        EXPECT_NEAR(AvatarPosition().y, 0, 0.1);
        RunFrames(2);
        EXPECT_THAT(Avatar().Object().GetInParents<CharacterMotor>()->CharacterOverlap(), IsEmpty());
    }
}

TEST_F(ShippedContentTest, ClipsEndBeforeTheNextOfTheirKindWouldBegin) {
    // A clip as long as the time between two attacks would still be playing when the next one
    // begins.
    EXPECT_LT(LoadAsset<Clip>("PlayerAttack")->length, 1);
    EXPECT_LT(LoadAsset<Clip>("2030ThrowAttack")->length, 2);
}

TEST_F(ShippedContentTest, EveryPickupHoldsItsOwnKind) {
    Enter();
    for (const cfg::Item& row : ConfigManager::Tab().ItemConfig.DataList()) {
        // The id picks the template and the template states its own kind, so a mix-up between two
        // of them shows here.
        EXPECT_EQ(DropPickup(row.ItemId, Vec3(0))->Require<PropBase>().PropType(), row.ItemId);
    }
}

TEST_F(ShippedContentTest, EveryMonsterWakesAndDiesAndTheBossesChaseAndCanDig) {
    Land();
    // The monsters are all in the level together, and their touches would otherwise end the run
    // before they are checked.
    Avatar().isWuDi = true;
    // Handles, because the monsters are destroyed before the last check, which expects every one
    // to be empty.
    std::vector<Handle<AIData>> monsters;
    for (const cfg::Monster& row : ConfigManager::Tab().MonsterConfig.DataList()) {
        AIData& monster = SpawnMonster(row.MonsterId, AroundAvatar(30)).Require<AIData>();
        EXPECT_EQ(monster.AIID, row.MonsterId);
        // A picture in the table is what makes a monster a boss.
        EXPECT_EQ(monster.isMiningBoss, !row.MonsterImg.empty()) << row.MonsterId;
        EXPECT_FALSE(monster.isMiningBoss && monster.isMiningMonster) << row.MonsterId;
        // Whatever can dig needs a dig damage above zero, or its blows would not wear an ore down.
        EXPECT_TRUE(row.MonsterDig > 0 || !(monster.isMiningBoss || monster.isMiningMonster))
            << row.MonsterId;
        monsters.emplace_back(monster);
    }
    RunFor(2);
    for (const Handle<AIData>& monster : monsters) {
        EXPECT_NE(monster->State, AIState::Rouse) << monster->AIID;
        monster->Hurt(monster->property->MonsterLife);
    }
    RunFor(2.1);
    EXPECT_THAT(monsters, Each(IsFalse()));
}

}  // namespace
