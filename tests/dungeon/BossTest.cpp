/*
 * Stages single boss fights and follows each skill from the tick that picks it to the moment it
 * ends. A test opens the fight with BeginFight, puts a boss at an offset from the avatar, gets a
 * skill going and then steps time in pieces, checking just before and just after something should
 * happen. The checks read the boss's own state (SkillCD, isUsingSkill, skill), its effect
 * children, the avatar's life and the root objects in the scene. Distances and times are chosen
 * close to the limits, so a changed range or duration shows up here.
 */
#include "dungeon/FightTest.h"
#include "engine/navigation/NavAgent.h"

using namespace engine;

namespace {

class BossTest : public FightTest {
protected:
    /// Lets the next tick find the boss's cooldown over, and runs until it has begun that skill.
    void AwaitSkill(Monster boss, Skill skill) {
        // With 9 ticks counted, the next one completes the cooldown, and 1.1 seconds is long
        // enough to contain that tick. The caller must already have the avatar at a distance that
        // suits the skill. A failed ASSERT leaves this helper but not the test that called it.
        boss->SkillCD = 9;
        ASSERT_TRUE(RunUntil([&] { return boss->isUsingSkill; }, 1.1));
        ASSERT_EQ(boss->skill, skill);
    }

    // The effects looked up here are children that are switched on and off, so the test is whether
    // the child is active, not whether it exists.
    static bool Shows(Monster boss, std::string_view effect) {
        return boss->Object().Child(effect).IsActive();
    }
    // Projectiles are roots of the scene, not children of the boss, so they have to be cleaned up
    // even when the boss is gone.
    static size_t CountProjectiles() { return RootsNamed("PetrifactionSkill").size(); }
};

TEST_F(BossTest, EachBossPicksItsSkillByDistanceAndCooldown) {
    struct Case {
        int boss;
        float distance;
        int counted;  // ticks before this one
        // Empty when the tick must start no skill.
        std::optional<Skill> skill;
    };
    // Most distances lie 0.2 to either side of a limit: the charge starts at 10.2 but not at 9.8
    // or 30.2, the ray at 9.8 but not at 10.2. The smash needs no cooldown, hence its count of 0.
    const Case cases[] = {
        {kIronhorn, 10.2f, 9, Skill::冲锋},
        {kIronhorn, 20, 8, {}},
        {kIronhorn, 9.8f, 9, {}},
        {kIronhorn, 30.2f, 9, {}},
        {kIronhorn, 4.8f, 0, Skill::砸地板},
        {kIronhorn, 5.2f, 0, {}},
        {kStonegaze, 9.8f, 9, Skill::石化光线},
        {kStonegaze, 10.2f, 9, {}},
        {kStonegaze, 5, 8, {}},
        {kBoneKing, 5, 9, Skill::召唤狗腿},
        {kBoneKing, 20, 8, {}},  // it has nothing to throw
    };
    BeginFight();
    PlaceAvatar(CellAt(2, 15));
    RunFrames();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boss << " at " << c.distance);
        const Monster boss = Stand(c.boss, {c.distance, 0, 0});
        boss->SkillCD = c.counted;
        // Whatever the tick decides, the count leaves its old value: from 9 it goes to 0 when a
        // skill starts and to 10 when none does.
        ASSERT_TRUE(RunUntil([&] { return boss->SkillCD != c.counted; }, 1.1));
        EXPECT_EQ(boss->isUsingSkill ? std::optional(boss->skill) : std::nullopt, c.skill);
        // The smash does not spend the cooldown, so its case goes from 0 to 1 like a tick without
        // a skill.
        EXPECT_EQ(boss->SkillCD, c.skill && c.skill != Skill::砸地板 ? 0 : c.counted + 1);
        // Removed at once, so that the next case has a single boss in the scene.
        boss->Object().DestroyNow();
    }
}

TEST_F(BossTest, IronhornStandsToWindUpThenDashesToWhereTheAvatarIsByThen) {
    // The wind-up lasts as long as this clip: at 1.7 seconds the boss must still stand, and the
    // dash must begin within the 0.2 after that.
    Override("clips/monsters/2010Charge1.json", R"({"length": 1.8, "tracks": {}})");
    BeginFight();
    const Monster boss = Stand(kIronhorn, {15, 0, 0});
    AwaitSkill(boss, Skill::冲锋);
    // Given a walking speed, the boss would wander off during the next 1.7 seconds if the wind-up
    // did not hold it.
    boss->agent->speed = 3;
    EXPECT_TRUE(Shows(boss, "RedLineEffect"));
    EXPECT_LT(boss->Object().Forward().x, -0.99f);

    const Vec3 stood = boss->Position();
    // The avatar steps 8 units aside after the boss has turned to it, so a dash to the old spot
    // would miss by that much.
    PlaceAvatar(AvatarPosition() + Vec3(0, 0, 8));
    RunFor(1.7);
    EXPECT_LT(glm::distance(boss->Position(), stood), 0.01f);
    ASSERT_TRUE(RunUntil([&] { return Shows(boss, "Smoke"); }, 0.2));
    EXPECT_FALSE(Shows(boss, "RedLineEffect"));
    boss->isUsingSkill = true;  // keeps the tick from following up with a smash
    RunFor(0.34);
    EXPECT_LT(glm::distance(boss->Position(), AvatarPosition()), 0.2f);
    EXPECT_EQ(Stats().HP, 85);
    EXPECT_EQ(boss->AddAttackValue, 0);
    EXPECT_FALSE(Shows(boss, "Smoke"));
}

TEST_F(BossTest, TheFloorSmashHurtsThreefoldInsideItsRing) {
    BeginFight();
    const Monster boss = Stand(kIronhorn, {4, 0, 0});
    // The miss comes first, so life is still 100 when the hit at 6.8 takes 15 of it. Each round
    // starts from 4 units, near enough to set off the smash, and moves the avatar to its test
    // distance once the skill is running.
    for (const auto& [distance, life] : {std::pair(8.0f, 100), std::pair(6.8f, 85)}) {
        PlaceAvatar(boss->Position() - Vec3(4, 0, 0));
        AwaitSkill(boss, Skill::砸地板);
        EXPECT_TRUE(Shows(boss, "RedRing"));
        PlaceAvatar(boss->Position() - Vec3(distance, 0, 0));
        ASSERT_TRUE(RunUntil([&] { return Shows(boss, "Smoke"); }));
        RunFor(0.5);
        EXPECT_EQ(Stats().HP, life);
        EXPECT_FALSE(Shows(boss, "RedRing"));
        RunFor(1.54);
        // The next round relies on this: if the flag were still set, AwaitSkill would return at
        // once on the old smash.
        EXPECT_FALSE(boss->isUsingSkill);
        EXPECT_EQ(boss->AddAttackValue, 0);
    }
}

TEST_F(BossTest, TheRayEndsWithItsFirstFlightWhenTheAvatarDodges) {
    BeginFight();
    const Monster boss = Stand(kStonegaze, {8, 0, 0});
    AwaitSkill(boss, Skill::石化光线);
    RunFor(1.1);
    EXPECT_EQ(CountProjectiles(), 1u);
    PlaceAvatar(AvatarPosition() + Vec3(0, 0, 6));
    // The skill is still on at 1.9 seconds and over at 2.1, although a second projectile is by
    // then on its way and hits within the following second.
    RunFor(0.8);
    EXPECT_TRUE(boss->isUsingSkill);
    RunFor(0.2);
    EXPECT_FALSE(boss->isUsingSkill);
    EXPECT_FALSE(Avatar().isShiHua);
    EXPECT_TRUE(RunUntil([] { return Avatar().isShiHua; }, 1)) << "the second is aimed afresh";
}

TEST_F(BossTest, TheRayEndsEvenWhenTheAvatarCatchesEveryProjectile) {
    BeginFight();
    const Monster boss = Stand(kStonegaze, {4, 0, 0});
    AwaitSkill(boss, Skill::石化光线);
    // At 4 units nothing is dodged, and all three hits are logged. The skill has to end between
    // 3.2 and 4 seconds even though no projectile completes its flight.
    RunFor(3.2);
    EXPECT_TRUE(boss->isUsingSkill);
    RunFor(0.8);
    EXPECT_EQ(log.Count("石化"), 3);
    EXPECT_FALSE(boss->isUsingSkill);
}

TEST_F(BossTest, AProjectileThatOutlivesItsBossIsStillRemoved) {
    BeginFight();
    const Monster boss = Stand(kStonegaze, {8, 0, 0});
    AwaitSkill(boss, Skill::石化光线);
    RunFor(1.1);
    boss->Object().Destroy();
    // Out of the line of flight, so that a hit on the avatar cannot be what removes the
    // projectile.
    PlaceAvatar(AvatarPosition() + Vec3(0, 0, 6));
    RunFor(1);
    EXPECT_EQ(CountProjectiles(), 0u);
}

TEST_F(BossTest, TheBoneKingSummonsTwoHoundsAfterTwoSeconds) {
    BeginFight();
    const Monster boss = Stand(kBoneKing, {6, 0, 0});
    AwaitSkill(boss, Skill::召唤狗腿);
    RunFor(1.9);
    EXPECT_TRUE(RootsNamed("Monster").empty());
    RunFor(0.14);
    EXPECT_FALSE(boss->isUsingSkill);
    ASSERT_EQ(RootsNamed("Monster").size(), 2u);
    for (SceneObject* minion : RootsNamed("Monster")) {
        EXPECT_EQ(minion->Require<AIData>().AIID, kHound);
        EXPECT_TRUE(minion->Find("SpawnEffect"));
        const Vec3 offset = glm::abs(minion->Position() - boss->Position());
        // The limit holds for each axis, which makes the area a square: an offset of 13 on both x
        // and z passes, though it is over 18 units away.
        EXPECT_LE(std::max(offset.x, offset.z), 13.01f);
    }
}

TEST_F(BossTest, TheBoneKingLiftsANearMonsterAndThrowsItAtTheAvatar) {
    BeginFight();
    // One hound stands 4.8 from the boss and the other 5.2, on either side of a reach of about 5.
    const Monster near = Stand(kHound, {15, 0, 4.8f});
    Stand(kHound, {15, 0, -5.2f});
    const Monster boss = Stand(kBoneKing, {15, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return boss->isUsingSkill; }, 1.1));
    EXPECT_EQ(boss->skill, Skill::投掷);
    // The height is checked from the first frame of the skill, so the lift to 3 units happens at
    // once and lasts until the throw.
    while (boss->isUsingSkill) {
        ASSERT_GE(near->Position().y, 2.99f) << "the tick must not pull it to the floor";
        RunFrames();
    }
    RunFor(1.1);
    EXPECT_LT(glm::distance(near->Position(), AvatarPosition() + kForward), 0.1f);
    EXPECT_TRUE(near->agent->IsEnabled());
    EXPECT_EQ(Stats().HP, 95);
    EXPECT_FALSE(boss->isUsingSkill) << "the other hound is out of its reach";
}

TEST_F(BossTest, AThrowSurvivesTheLossOfEitherParty) {
    BeginFight();
    const Monster boss = Stand(kBoneKing, {15, 0, 0});
    // Puts a fresh hound within the boss's reach and returns it while it is being held. EXPECT is
    // used because ASSERT cannot be used in a function that returns a value.
    const auto lift = [&] {
        const Monster hound = Spawn(kHound, {15, 0, 3});
        EXPECT_TRUE(RunUntil([&] { return boss->isUsingSkill; }, 1.1));
        return hound;
    };
    lift()->Object().Destroy();
    EXPECT_TRUE(RunUntil([&] { return !boss->isUsingSkill; }, 2));

    const Monster killed = lift();
    ASSERT_TRUE(RunUntil([&] { return !boss->isUsingSkill; }, 2));
    // The boss has let go by now, so the hound dies in flight, and the landing must not switch its
    // agent back on.
    Kill(killed);
    RunFor(1.1);
    EXPECT_FALSE(killed->agent->IsEnabled()) << "a corpse does not walk on";

    // Starting the count again keeps the cooldown from running out during the third throw.
    boss->SkillCD = 0;
    const Monster dropped = lift();
    Kill(boss);
    RunFor(3);
    EXPECT_NEAR(dropped->Position().y, 0, 0.01);
}

TEST_F(BossTest, ABossThatIsWalledInDigsItsWayToTheAvatar) {
    // Line n of the map lies at z = 30 - n, so this fills x 12 to 18 from z 28 down to 25, and the
    // next statement reopens the cell (15, 27) for the boss. The map has to be changed before
    // BeginFight builds the level from it.
    for (int line : {2, 3, 4, 5}) map[line].replace(12, 7, "#######");
    map[3][15] = '.';
    BeginFight();
    const Monster boss = Spawn(kStonegaze, CellAt(15, 27) - AvatarPosition());
    RunFor(4);
    // Still behind the wall after 4 seconds, which shows that the way out was not open from the
    // start.
    ASSERT_GT(boss->Position().z, CellAt(15, 26).z);
    EXPECT_TRUE(RunUntil([&] { return glm::distance(boss->Position(), AvatarPosition()) < 10; }, 30));
}

}  // namespace
