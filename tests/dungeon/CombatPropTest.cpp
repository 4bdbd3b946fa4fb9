/*
 * Uses each combat prop in a running fight and checks whom it hurts, when, and what is left once
 * it ends. Every test overrides the prop's configuration before BeginFight, so the expected
 * numbers come from the values given here. Monsters stand at offsets from the avatar, on both
 * sides of a prop's range, and time is advanced to just before or after each strike. Hounds start
 * with 30 life and bosses with 500.
 */
#include "dungeon/FightTest.h"
#include "dungeon/state/PropManager.h"
#include "engine/graphics/Camera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class CombatPropTest : public FightTest {
protected:
    /// Takes the prop and uses it, as a tap on the HUD does.
    static void Use(int itemId) {
        PropManager::Instance().AddProp(itemId);
        PropManager::Instance().UsePropByCfgId(itemId);
    }
};

TEST_F(CombatPropTest, TheBombBlastsTheLivingInsideItWhenItGoesOff) {
    Override("props/101.json", R"({"propPrefab": "NBomb", "afterTime": 3, "harmValue": 20})");
    BeginFight();
    const Monster inside = Stand(kHound, {5, 0, 0});
    const Monster leaver = Stand(kHound, {-5, 0, 0});
    const Monster comer = Stand(kHound, {0, 0, 9});
    const Monster dead = Stand(kHound, {0, 0, -5});
    Use(101);
    RunFor(2);
    // One hound leaves the range and another enters it during the fuse. Who gets hurt must depend
    // on where they are at the blast, not on where they were when the bomb was laid.
    leaver->Object().SetPosition(AvatarPosition() + Vec3(-9, 0, 0));
    comer->Object().SetPosition(AvatarPosition() + Vec3(0, 0, 5));
    Kill(dead);
    // At 2.9 seconds the fuse of 3 has not run out, so life is still at its full 30.
    RunFor(0.9);
    EXPECT_EQ(LifeOf(inside), 30);

    RunFor(0.2);
    EXPECT_THAT((std::array{LifeOf(inside), LifeOf(leaver), LifeOf(comer), LifeOf(dead)}),
                testing::ElementsAre(10, 30, 10, 0));
    EXPECT_EQ(inside->harmRedText->text, "- 20");
    EXPECT_TRUE(RootsNamed("NBomb").empty());
    EXPECT_EQ(RootsNamed("BombBlast").size(), 1u);
    EXPECT_TRUE(RunUntil([] { return RootsNamed("BombBlast").empty(); })) << "the blast ends by itself";
}

TEST_F(CombatPropTest, TheBlizzardHurtsAndSlowsAllInFourStepsEvenWhilePaused) {
    Override("props/102.json",
             R"({"propPrefab": "Blizzard", "persistTime": 7, "persistHarm": 10, "slowDown": 10})");
    BeginFight();
    const Monster hound = Spawn(kHound, {20, 0, 0});
    const Monster boss = Spawn(kStonegaze, {-20, 0, 0});
    // The blizzard has to keep its own time from here on, because the fight stays paused to the
    // end of the test.
    Level().Pause();
    Use(102);

    struct Step {
        std::string overlay;
        int life;
        float speed;
    };
    // Entry i is checked at i + 0.1 seconds. Four steps take 10 life each, from 500 to 460, and
    // slow the boss by 1 each time, but never below 0.5.
    const Step steps[] = {{"", 500, 3},
                          {"FrostCycle", 500, 3},
                          {"FrostCycle", 490, 2},
                          {"FrostCycle", 480, 1},
                          {"FrostCycle", 470, 0.5f},
                          {"FrostFade", 460, 0.5f},
                          {"FrostFade", 460, 0.5f}};
    // The overlays are attached to the main camera, so that is where they are looked for.
    SceneObject& camera = Camera::Main()->Object();
    RunFor(0.1);
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        for (const char* overlay : {"FrostCycle", "FrostFade"}) {
            EXPECT_EQ(camera.Find(overlay) != nullptr, step.overlay == overlay);
        }
        EXPECT_EQ(LifeOf(boss), step.life);
        EXPECT_FLOAT_EQ(boss->agent->speed, step.speed);
        RunFor(1);
    }
    EXPECT_FALSE(camera.Find("FrostFade") || camera.Find("Blizzard"));
    // Three steps use up its 30 life. The fourth must pass over the dead, or this would be -10.
    EXPECT_EQ(LifeOf(hound), 0);
}

TEST_F(CombatPropTest, TheSickleStrikesAroundTheAvatarAndHealsForEachHit) {
    Override(
        "props/103.json",
        R"({"propPrefab": "Sickle", "harmTimes": 3, "harmRange": 5, "harmValue": 20, "restoreLife": 2})");
    BeginFight();
    const Monster hound = Stand(kHound, {4, 0, 0});
    const Monster boss = Stand(kBoneKing, {-4, 0, 0});
    const Monster outside = Stand(kHound, {0, 0, 5.1f});
    // Each hit gives back 2. Two strikes on two monsters take 91 to 99, and the single hit of the
    // third would make 101, so the limit of 100 is tested too.
    Stats().HP = 91;
    Use(103);
    RunFor(1.1);
    EXPECT_EQ(LifeOf(boss), 480);
    EXPECT_EQ(Stats().HP, 95);
    RunFor(1.1);
    EXPECT_EQ(LifeOf(hound), -10);
    EXPECT_EQ(LifeOf(outside), 30);

    // The strikes follow the avatar: from here the hound that was outside is 1.6 away, while the
    // boss is now about 5.3 away and keeps its 460.
    PlaceAvatar(AvatarPosition() + Vec3(0, 0, 3.5f));
    RunFor(1.1);
    EXPECT_EQ(LifeOf(boss), 460);
    EXPECT_EQ(LifeOf(outside), 10);
    EXPECT_EQ(Stats().HP, 100);
    EXPECT_EQ(RootsNamed("Sickle").size(), 1u);
    RunFor(0.3);
    EXPECT_TRUE(RootsNamed("Sickle").empty());
}

TEST_F(CombatPropTest, PickaxesWidenMiningUntilTheLastOfThemEnds) {
    Override("props/104.json",
             R"({"propPrefab": "GiantPickaxe", "harmTimes": 2, "harmRange": 8, "harmValue": 50})");
    map[3][5] = '@';
    BeginFight();
    PlaceAvatar(CellAt(3, 27));
    // Kept from before the first pickaxe, to compare with once both have ended.
    const Vec3 reach = Avatar().trigger->Size();
    Use(104);
    RunFor(0.5);
    EXPECT_EQ(Stats().MingingStrength, 10);
    RunFor(1.4);
    EXPECT_EQ(Avatar().trigger->Size(), Vec3(8, 1, 8));

    // The second one starts 1.9 seconds into the first. When the first ends, mining has to stay at
    // 50, because the other is still at work; the old values return after both are gone.
    Use(104);
    RunFor(0.5);
    EXPECT_EQ(RootsNamed("GiantPickaxe").size(), 1u);
    EXPECT_EQ(Stats().MingingStrength, 50);
    RunFor(1.8);
    EXPECT_TRUE(RootsNamed("GiantPickaxe").empty());
    EXPECT_EQ(Stats().MingingStrength, 10);
    EXPECT_EQ(Avatar().trigger->Size(), reach);
    EXPECT_FALSE(OreAt(5, 27).oreGo);
}

}  // namespace
