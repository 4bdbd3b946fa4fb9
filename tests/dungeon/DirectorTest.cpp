/*
 * Runs whole levels against the director's clock: waves, warnings, falling rocks, bosses, the
 * weapon's volleys, and winning, dying, reviving and restarting. A test fills in the level's
 * rules, and any change to the map, before BeginFight; it then moves to a given second with
 * RunToClock and looks at the monsters, the HUD and the stats. Weapon tests instead set
 * weaponProperty during the fight and collect the bullets, which are root objects named "0". Much
 * of what is checked is that a stopped or ended run leaves nothing running.
 */
#include "data/progression/UserManager.h"
#include "dungeon/FightTest.h"
#include "dungeon/map/MapCreate.h"
#include "dungeon/run/Bullet.h"
#include "dungeon/state/DungenoManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "ui/common/FlyText.h"
#include "ui/panels/BattleMainPanel.h"

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

namespace {

class DirectorTest : public FightTest {
protected:
    static BattleMainPanel& Hud() { return *Director().BattleMainPanel; }
    // The boss bar and the level bar take each other's place, so every call also checks that
    // exactly one of them is on.
    static bool ShowsBossBar() {
        const bool boss = Hud().bossHPSlider->Object().IsActive();
        EXPECT_NE(boss, Hud().LevelSlider->Object().IsActive());
        return boss;
    }
    static std::string Prompt() {
        const FlyText* prompt = PanelManager::Get<FlyText>();
        return prompt ? prompt->showText->text : "";
    }

    /// The boss that the tick at that time brings, made to stand.
    Monster AwaitBoss(int time) {
        RunToClock(time);
        RunFrames();
        // The newest monster is the last in the list. Without speed it stays where it appeared.
        Monsters().back()->agent->speed = 0;
        return Monsters().back();
    }

    /// Where the bullets of the next volley are headed.
    std::vector<Vec3> NextVolley() {
        // Bullets of earlier volleys have to go first, or they would end the wait at once. The
        // limit of 61 seconds covers the slowest weapon, which fires once in 60.
        for (SceneObject* shot : RootsNamed("0")) shot->DestroyNow();
        EXPECT_TRUE(RunUntil([] { return !RootsNamed("0").empty(); }, 61));
        std::vector<Vec3> aims;
        for (const SceneObject* shot : RootsNamed("0")) aims.push_back(shot->Require<Bullet>().endPos);
        return aims;
    }

    void KillAvatar() {
        // Damage equal to the life left brings it to exactly 0, and the death check follows
        // directly.
        Avatar().TakeDamage(Stats().HP);
        Avatar().CheckDeath();
    }
};

TEST_F(DirectorTest, WavesComeOnTimeAndSwellDuringTheTide) {
    level = {{"LevelMonsterProduceTime", 3.5},
             {"LevelMonsterProduceSpeed", 2},
             {"LevelRule2", 7},
             {"LevelRule2Con1", 5},
             {"LevelRule", 5},
             {"LevelRule3", 40}};
    BeginFight();
    EXPECT_EQ(Director().Time, 0) << "the clock waits for the landing";

    std::map<int, size_t> waves;
    for (int time = 1; time <= 15; ++time) {
        RunToClock(time);
        RunFrames();
        if (!Monsters().empty()) waves[time] = Monsters().size();
        // Emptying the list each second leaves just the new arrivals to be counted at the next
        // one.
        for (const Monster& monster : std::exchange(Monsters(), {})) {
            EXPECT_NEAR(glm::distance(monster->Position(), AvatarPosition()), 15, 0.1);
            monster->Object().Destroy();
        }
    }
    // On a clock of whole seconds, an interval of 3.5 gives waves 4 apart. The tide starts at 7
    // and raises the waves at 7 and 11 from two monsters to five; by 15 it is over.
    EXPECT_THAT(waves, ElementsAre(Pair(3, 2), Pair(7, 5), Pair(11, 5), Pair(15, 2)));
    EXPECT_FLOAT_EQ(Hud().LevelSlider->FillAmount(), 15.0f / 40);
}

TEST_F(DirectorTest, WarnsTenSecondsAheadAndDropsRocksWhereTheAvatarStood) {
    // Rocks at 11, the tide at 18 and the boss at 24 put the three warnings at 1, 8 and 14.
    level = {{"LevelRule1", 11}, {"LevelRule2", 18}, {"LevelRule3", 24}, {"LevelRule1Con1", 0}};
    BeginFight();
    RunToClock(1);
    EXPECT_EQ(Prompt(), "警告!落石即将来袭!");
    RunToClock(7);
    EXPECT_EQ(Prompt(), "");
    RunToClock(8);
    EXPECT_EQ(Prompt(), "警告!兽潮即将来袭!");

    RunToClock(11);
    // Remembered before the avatar runs off, since the rocks must come down here about 2 seconds
    // later and not follow it.
    const Vec3 stood = AvatarPosition();
    EXPECT_TRUE(Avatar().WarringEffect->IsActive());
    PlaceAvatar(stood + Vec3(12, 0, 0));
    RunFor(1.9);
    const SceneObject& rocks = *Director().BlowEffect;
    EXPECT_FALSE(rocks.IsActive());
    RunFor(0.2);
    EXPECT_FALSE(Avatar().WarringEffect->IsActive());
    EXPECT_TRUE(rocks.IsActive());
    EXPECT_EQ(rocks.Position(), Vec3(stood.x, Director().Hight, stood.z));
    EXPECT_THAT(Director().Hight, testing::AnyOf(20, 21, 22, 23));

    RunToClock(14);
    EXPECT_EQ(Prompt(), "警告!Boss即将来袭!");
    RunFor(3.1);
    EXPECT_FALSE(rocks.IsActive());
}

TEST_F(DirectorTest, MonstersUseAPassageOnceTheSurfaceIsRebuilt) {
    // Closes the whole row at z 25, between the avatar and the hound. The three cells blasted
    // below are the one way through.
    map[5] = std::string(map[5].size(), '#');
    BeginFight();
    const Monster hound = Spawn(kHound, {0, 0, 19});
    for (int x : {14, 15, 16}) OreManager::Instance->Blast(*OreAt(x, 25).oreGo);
    Avatar().isWuDi = true;
    RunToClock(9);
    // The gap is already there, but monsters go by the walking surface, which has not taken it in
    // yet at 9. By 13 the hound is through.
    EXPECT_GT(hound->Position().z, CellAt(0, 25).z);
    RunToClock(13);
    EXPECT_LT(hound->Position().z, CellAt(0, 23).z);
}

TEST_F(DirectorTest, OnlyTheSecondBossWinsATwoBossLevel) {
    level = {{"LevelRule3", 1}, {"LevelRule4", 6}, {"LevelRule4Con1", kStonegaze}};
    BeginFight();
    EXPECT_FALSE(ShowsBossBar());

    const Monster first = AwaitBoss(1);
    EXPECT_EQ(MapCreate::Instance->meshSurface->FindPath(first->Position(), AvatarPosition()).size(), 2u)
        << "30 units away is off this floor, so it has been moved onto it";
    EXPECT_TRUE(ShowsBossBar());
    EXPECT_EQ(Hud().bossNameText->text, "击败No. 2010");
    first->Hurt(120);
    RunFrames();
    // 120 of 500 is gone, and 380 / 500 is 0.76.
    EXPECT_FLOAT_EQ(Hud().bossHPSlider->FillAmount(), 0.76f);
    EXPECT_EQ(first->bossHpText->text, "380/500");
    Kill(first);
    RunToClock(5);
    EXPECT_FALSE(ShowsBossBar());

    const Monster second = AwaitBoss(6);
    EXPECT_FALSE(Level().DungenoEnd()) << "the first boss's empty bar must not win the level";
    EXPECT_TRUE(ShowsBossBar());
    EXPECT_EQ(Hud().bossIconImg->sprite->Name(), "Icon_Boss2020");

    // A bystander, to show that winning also stops the monsters that are still alive.
    const Monster hound = Spawn(kHound, {15, 0, 0});
    Kill(second);
    RunFrames();
    EXPECT_TRUE(Director().isEnd);
    EXPECT_EQ(DungenoManager::Instance().CurLevel(), 2);
    RunFor(3);
    EXPECT_EQ(Director().Time, 6);
    EXPECT_FALSE(hound->agent->IsEnabled());
}

TEST_F(DirectorTest, ARevivedRunIsWonWhenTheBossDiedWhileTheAvatarLayDead) {
    level = {{"LevelRule3", 1}};
    BeginFight();
    const Monster boss = AwaitBoss(1);
    KillAvatar();
    // With the avatar dead, the kill must not win the level, even after 5 seconds. The win has to
    // be found in the first frame after the revive, so it cannot hang on the moment of the kill
    // alone.
    Kill(boss);
    RunFor(5);
    EXPECT_EQ(DungenoManager::Instance().CurLevel(), 1);

    Level().Revive();
    RunFrames();
    EXPECT_TRUE(Level().DungenoEnd());
    EXPECT_EQ(DungenoManager::Instance().CurLevel(), 2);
}

TEST_F(DirectorTest, DeathStopsTheClockTheWeaponAndTheMonstersUntilARevive) {
    BeginFight();
    const Monster hound = Spawn(kHound, {20, 0, 0});
    RunToClock(2);
    KillAvatar();
    // Armed after the death, so any shot in the next 4 seconds would come from a weapon that did
    // not stop. After the revive it does fire.
    Director().weaponProperty.WeaponWay = 1;
    const Vec3 stopped = hound->Position();
    RunFor(4);
    EXPECT_EQ(Director().Time, 2);
    EXPECT_EQ(hound->Position(), stopped);
    EXPECT_TRUE(RootsNamed("0").empty());

    Level().Revive();
    RunFor(2);
    EXPECT_EQ(Director().Time, 4);
    EXPECT_LT(hound->Position().x, stopped.x - 2);
    EXPECT_FALSE(RootsNamed("0").empty());
}

TEST_F(DirectorTest, ARestartInTheThickOfItStartsAfresh) {
    level = {{"LevelRule3", 1}, {"LevelMonsterProduceTime", 1}, {"LevelMonsterProduceSpeed", 3}};
    BeginFight();
    Director().weaponProperty.WeaponWay = 4;
    const Monster boss = AwaitBoss(1);
    // Forces a charge without waiting for the cooldown, so that the restart cuts into a skill, a
    // pickaxe and a blizzard at the same time.
    boss->skill = Skill::冲锋;
    boss->ChangeSkill();
    Avatar().GiantPickaxeSkill();
    Avatar().BlizzardSkill();
    RunFor(1);

    const int energy = UserManager::Instance().UserInfo->energy;
    DungenoManager::Instance().RestartDungeno();
    RunFrames();
    AwaitLanding();
    EXPECT_EQ(UserManager::Instance().UserInfo->energy, energy - 1);
    // The handle turns empty once its object is destroyed, which shows that the old boss did not
    // survive the restart.
    EXPECT_FALSE(boss);
    EXPECT_TRUE(Monsters().empty());
    EXPECT_EQ(Director().Time, 0);
    EXPECT_EQ(Director().weaponProperty.WeaponWay, 0);
    EXPECT_EQ(Stats().MingingStrength, 10);
    EXPECT_FALSE(ShowsBossBar());
}

TEST_F(DirectorTest, AVolleyAimsAtEachMonsterInRangeAndTheRestAtTheFirst) {
    BeginFight();
    const Vec3 east(6, 0, 0), north(0, 0, 9.9f);
    // At 10.2 this hound is just out of range, while the one at 9.9 is just within it.
    Stand(kHound, {-10.2f, 0, 0});
    Stand(kHound, east);
    Stand(kHound, north);
    Director().weaponProperty.WeaponWay = 3;
    Director().weaponProperty.WeaponModelSize = 5000;

    const std::vector<Vec3> aims = NextVolley();
    ASSERT_EQ(aims.size(), 3u);
    // A bullet's end point lies twice as far out as its target, so a hound at 6 gives 12.
    EXPECT_LT(glm::distance(aims[0], 2.0f * east), 0.1f);
    EXPECT_LT(glm::distance(aims[1], 2.0f * north), 0.1f);
    EXPECT_EQ(aims[2], aims[0]);
    EXPECT_EQ(RootsNamed("0")[0]->LocalScale(), Vec3(0.5f));

    RunFor(0.3);
    // Three bullets share two targets. The first target takes two of them and falls from 30 to 10,
    // the second takes one and keeps 20, and the hound out of range is unhurt.
    EXPECT_EQ(LifeOf(Monsters()[0]), 30);
    EXPECT_EQ(LifeOf(Monsters()[1]), 10);
    EXPECT_EQ(LifeOf(Monsters()[2]), 20);
}

TEST_F(DirectorTest, WithoutATargetAVolleyFansOutAndGoesRoundAgain) {
    BeginFight();
    Director().weaponProperty.WeaponWay = 38;
    const std::vector<Vec3> aims = NextVolley();
    ASSERT_EQ(aims.size(), 38u);
    for (int i = 0; i < 38; ++i) {
        // Bullets are 10 degrees apart, so 36 of them close the circle, and numbers 36 and 37
        // repeat the directions of 0 and 1.
        const Vec3 expected = AngleAxis(10.0f * i, kUp) * Avatar().Object().Forward() * 15.0f;
        EXPECT_LT(glm::distance(aims[i], expected), 0.01f) << "bullet " << i;
    }

    Director().weaponProperty.WeaponWay = 0;
    RunFor(1);
    // After a second the bullet is 30 units away, twice the 15 of its end point, so that point
    // sets its direction and does not stop it.
    EXPECT_NEAR(glm::distance(RootsNamed("0")[0]->Position(), AvatarPosition() + kUp), 30, 0.1);
    RunFor(2.1);
    EXPECT_TRUE(RootsNamed("0").empty());
}

TEST_F(DirectorTest, TheWeaponsSpeedIsReadWhenAWaitBegins) {
    BeginFight();
    Director().weaponProperty.WeaponWay = 1;
    NextVolley();
    const auto nextWait = [this](int speed) {
        Director().weaponProperty.WeaponSpeed = speed;
        const double before = Time::Now();
        NextVolley();
        return Time::Now() - before;
    };
    // Each call measures a wait that began under the speed set before it. The 120 set here shows
    // up in the next call as 60 / 120 = 0.5 seconds, and the -5 set there, taken as 1, makes the
    // last wait 60.
    EXPECT_NEAR(nextWait(120), 1, 0.03);
    EXPECT_NEAR(nextWait(-5), 0.5, 0.03);
    EXPECT_NEAR(nextWait(60), 60, 0.03) << "a speed below 1 counts as 1";
}

}  // namespace
