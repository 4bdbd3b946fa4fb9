/*
 * Stages fights on the open floor and reads life, pickups, sounds and the log to check touches,
 * bullets, digging, falling rocks and deaths. A test sets `map` and `level` if it needs to, begins
 * the fight, places monsters around the avatar and runs frames until an effect shows. The shots
 * come from the director's weapon property, which all bullets share; it is opened for one volley
 * and shut again, or later volleys would spoil the numbers.
 */
#include "dungeon/FightTest.h"
#include "dungeon/monsters/MonsterManager.h"
#include "dungeon/monsters/Spawning.h"
#include "dungeon/props/PropBase.h"
#include "dungeon/state/PropManager.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Text.h"
#include "support/RecordingAudioDevice.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class MonsterTest : public FightTest {
protected:
    // Handles in the list can be empty, hence the first check. An item still buried in its ore is
    // listed too, but cannot be picked up and is not counted.
    static int CountPickups(int itemId) {
        return std::ranges::count_if(PropManager::Instance().PropList, [&](const Handle<PropBase>& prop) {
            return prop && prop->PropType() == itemId && prop->IsCanPickUp();
        });
    }

    /// One volley, which has flown its course.
    void Fire(int shots) {
        Director().weaponProperty.WeaponWay = shots;
        ASSERT_TRUE(RunUntil([] { return !RootsNamed("0").empty(); }));
        // Shut as soon as the first bullet is seen, so that no second volley follows a second
        // later.
        Director().weaponProperty.WeaponWay = 0;
        RunFor(0.46);
    }
};

TEST_F(MonsterTest, EveryChaserReachesTheAvatarAndHurtsIt) {
    BeginFight();
    for (int id : {1005, 1010, 1020, 1040, 1050, 1060, 2020, 2030}) {
        // Life is reset for each monster, so 95 means exactly one touch of 5. At 3 units a second
        // after half a second of rousing, 4 units take less than 2 of the 4 seconds allowed.
        Stats().HP = 100;
        const Monster monster = Spawn(id, {4, 0, 0});
        EXPECT_TRUE(RunUntil([] { return Stats().HP == 95; }, 4)) << id;
        // Removed at once, so that the next monster is alone with the avatar.
        monster->Object().DestroyNow();
    }
}

TEST_F(MonsterTest, ContactSparesTheInvincibleAndRepeatsAfterItsCooldown) {
    BeginFight();
    const Monster hound = Spawn(kHound, {0.8f, 0, 0});
    // The hound is close enough to touch from the beginning, but 0.4 seconds end before its half
    // second of rousing does.
    RunFor(0.4);
    EXPECT_EQ(Stats().HP, 100) << "it is still rousing";
    Avatar().isWuDi = true;
    RunFor(2);
    EXPECT_EQ(Stats().HP, 100);

    Avatar().isWuDi = false;
    ASSERT_TRUE(RunUntil([] { return Stats().HP == 95; }, 1.1));
    // The second touch has to come more than 0.9 and at most 2.1 seconds after the first.
    RunFor(0.9);
    EXPECT_EQ(Stats().HP, 95);
    ASSERT_TRUE(RunUntil([] { return Stats().HP == 90; }, 1.2));

    EXPECT_TRUE(Avatar().DamageEffect->IsActiveSelf());
    hound->Object().Destroy();
    RunFor(1.1);
    EXPECT_FALSE(Avatar().DamageEffect->IsActiveSelf()) << "the overlay goes, though the monster went first";
}

TEST_F(MonsterTest, AFatalTouchLosesTheRunOnceAndStopsEveryMonster) {
    BeginFight();
    // Too far away to arrive in time, so its agent can only be stopped by the avatar's death.
    const Monster far = Spawn(kHound, {20, 0, 0});
    Stats().HP = 3;
    Spawn(kHound, {0.8f, 0, 0});
    ASSERT_TRUE(RunUntil([] { return Avatar().isDead; }));
    // The touch takes 5 from 3 with no floor at zero. The life reads 0 only later, after the run
    // has been lost.
    EXPECT_EQ(Stats().HP, -2);
    EXPECT_FALSE(far->agent->IsEnabled());
    RunFor(4);
    EXPECT_EQ(Stats().HP, 0);
    EXPECT_EQ(log.Count("关卡:1010失败"), 1);
}

TEST_F(MonsterTest, ABulletHitsEachMonsterOnceUntilItsHitsAreSpent) {
    BeginFight();
    const Monster first = Stand(kHound, {4, 0, 0});
    const Monster second = Stand(kHound, {6, 0, 0});
    const Monster abreast = Stand(kHound, {6, 0, 0});
    // Two hits: the first goes to the nearest hound, the second to one of the two that share a
    // spot, and the other keeps its 30.
    Director().weaponProperty.WeaponCross = 2;
    Fire(1);
    EXPECT_THAT((std::array{LifeOf(first), LifeOf(second), LifeOf(abreast)}), ElementsAre(20, 20, 30));
    EXPECT_TRUE(RootsNamed("2").empty());
    EXPECT_EQ(second->harmText->text, "- 10");
    EXPECT_TRUE(second->harmText->Object().IsActive());
    RunFor(0.5);
    EXPECT_FALSE(second->harmText->Object().IsActive());
}

TEST_F(MonsterTest, ABigOozeDiesOnceDropsItsEnergyAndSplits) {
    BeginFight();
    const Monster ooze = Stand(kBigOoze, {9.5f, 0, 0});
    // Installed after the ooze has woken, so that only sounds from the volley on are recorded.
    const auto& speakers = RecordingAudioDevice::Install();
    // Three bullets of 10 use up the 30 life, which leaves two to spare.
    Fire(5);
    EXPECT_EQ(LifeOf(ooze), 0) << "the last two bullets pass the corpse";
    EXPECT_EQ(CountPickups(302), 1);
    EXPECT_EQ(CountPickups(301), 3);
    EXPECT_THAT(speakers.sounds, ElementsAre("MonsterDies"));
    // The ooze has already left the list, and the two oozelings are in it.
    ASSERT_EQ(Monsters().size(), 2u);
    for (const Monster& oozeling : Monsters()) {
        EXPECT_EQ(oozeling->AIID, kOozeling);
        EXPECT_NEAR(glm::distance(oozeling->Position(), AvatarPosition()), 15, 0.1);
    }
    RunFor(2);
    EXPECT_FALSE(ooze);
}

TEST_F(MonsterTest, AMoleDigsOnceASecondFromOreToOreAndSpillsNothing) {
    // The fourth line from the top of 31 is z = 27. It gets a marigold rock at x = 3 and gold at x
    // = 8.
    map[3].replace(3, 6, "F....$");
    BeginFight();
    // The property is kept because it stays with the ore when the cracked model replaces the whole
    // one.
    const auto rock = OreAt(3, 27).oreProperty;
    rock->OreLife = 35;  // so that it cracks at a re-arm of the trigger, not at the first touch
    // Spawn adds the avatar's position, so it is taken off here to name a cell.
    Spawn(kMole, CellAt(5, 24) - AvatarPosition());
    std::vector<int> lives;
    std::vector<long> frames;
    // The condition also serves as the recorder: it notes the life and the frame whenever the life
    // has changed, and ends the run once both ores are gone.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (rock->OreLife != (lives.empty() ? 35 : lives.back())) {
                lives.push_back(rock->OreLife);
                frames.push_back(World::Current().FrameCount());
            }
            return OreManager::Instance->oreDic.empty();
        },
        20));
    // Blows of 15 from 35. The second goes below 10, half of the table's 20, and cracks the rock;
    // the third breaks it.
    ASSERT_THAT(lives, ElementsAre(20, 5, -10));
    EXPECT_EQ(frames[2] - frames[1], std::lround(1 / kFrame))
        << "the cracked model is dug at the next re-arm";
    EXPECT_EQ(CountPickups(204), 1);
    EXPECT_EQ(CountPickups(132), 0);
    RunFor(2);  // with no ore left, it stands
}

TEST_F(MonsterTest, TheDeadDoNotDig) {
    map[3][3] = '#';
    BeginFight();
    const Monster mole = Stand(kMole, {10, 0, 0});
    // Leaves 5 of the rock's 20. One more dig by the mole would make it -10.
    OreManager::Instance->Crush(*OreAt(3, 27).oreGo, 15);
    Kill(mole);
    mole->Object().SetPosition(CellAt(3, 27));
    RunFor(1);
    EXPECT_EQ(mole->State, AIState::Dead);
    EXPECT_EQ(OreAt(3, 27).oreProperty->OreLife, 5);
}

TEST_F(MonsterTest, OnlyMiningRegistersAHiddenMonsterAndDeathTakesItOff) {
    map[3].replace(3, 3, "h.h");
    BeginFight();
    for (int blow = 0; blow < 2; ++blow) {
        // The ore is looked up again for every blow, since the first one swaps its object for the
        // cracked one.
        OreManager::Instance->Mine(*OreAt(3, 27).oreGo, 10);
        OreManager::Instance->Dig(*OreAt(5, 27).oreGo, 10);
    }
    const auto& registry = MonsterManager::Instance().GetMonsterList();
    ASSERT_EQ(registry.size(), 1u);
    const Monster uncovered = registry.begin()->second;

    uncovered->HurtByProp(100);  // it has no stats before it starts
    RunFrames();
    EXPECT_EQ(Monsters().size(), 2u);
    EXPECT_EQ(LifeOf(uncovered), 30);
    Kill(uncovered);
    EXPECT_TRUE(registry.empty());
}

TEST_F(MonsterTest, RocksHurtOnlyAMonsterThatHasStartedAndLives) {
    level = {{"LevelRule1Con1", 20}};
    BeginFight();
    // The effect is active but far from everybody, so the only hits are those that `strike` sends.
    Director().BlowEffect->SetPosition({-100, 20, -100});
    Director().BlowEffect->SetActive(true);
    RunFrames();
    // Not Spawn, which would run frames and let the monster start before the first strike.
    const Monster hound = SpawnMonster(kHound, CellAt(3, 3)).Get<AIData>();
    const auto strike = [&] {
        Director().BlowEffect->Require<ParticleSystem>().collided.Send(hound->Object().Child("Body"), {});
    };
    strike();
    RunFrames();
    EXPECT_EQ(LifeOf(hound), 30);
    // From 30, two rocks of 20 lead to -10. The third finds it dead and changes nothing, and the
    // energy drops once.
    for (int rock = 0; rock < 3; ++rock) strike();
    EXPECT_EQ(LifeOf(hound), -10);
    EXPECT_EQ(CountPickups(302), 1);
}

TEST_F(MonsterTest, ClipSetsAreMadeOnceAndReportWhatIsWrong) {
    BeginFight();
    AIManager& manager = *AIManager::Instance;
    manager.AddShareAIAnim(1010, {"Walk", "Walk"});
    // The set for 1010 exists by now, so this call adds nothing and "Dead" stays unknown.
    manager.AddShareAIAnim(1010, {"Dead"});
    EXPECT_TRUE(manager.GetShareAIAnim(1010, "Walk"));
    EXPECT_FALSE(manager.GetShareAIAnim(1010, "Dead"));
    EXPECT_FALSE(manager.GetShareAIAnim(7, "Walk"));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("\"Walk\" twice"), "AnimationClip:1010Dead不存在于字典中!",
                            "AnimationClip:7Walk不存在于字典中!"));
}

TEST_F(MonsterTest, ABulletAtFullRangeSkipsNoMonsterHoweverLongTheFrames) {
    BeginFight();
    for (int id : {1005, 1010, 1020, 1030, 1040, 1050, 1060, 2010, 2020, 2030}) {
        const Monster monster = Stand(id, {9.8f, 0, 0});
        const int life = LifeOf(monster);
        Director().weaponProperty.WeaponWay = 1;
        ASSERT_TRUE(RunUntil([] { return !RootsNamed("0").empty(); }));
        Director().weaponProperty.WeaponWay = 0;
        // Five frames of a tenth of a second take the bullet far between one frame and the next,
        // so a check at its end points alone could miss a monster.
        for (int frame = 0; frame < 5; ++frame) World::Current().Frame(0.1);
        EXPECT_EQ(LifeOf(monster), life - 10) << id;
        monster->Object().DestroyNow();
    }
}

}  // namespace
