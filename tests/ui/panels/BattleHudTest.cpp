/*
 * Plays a level and compares what the battle screen shows with changes made directly to the level,
 * avatar and weapon. A test puts its settings, level rules or reward table in place first, then
 * enters or lands, since the run starts from them. BattleHudTest covers counters, bars, clock,
 * boss marks and props. UpgradeTest follows the reward cards from the table that LandWith writes,
 * through the offer, to the click that alters the weapon.
 */
#include <set>

#include "app/framework/EventMgr.h"
#include "data/config/Records.h"
#include "dungeon/state/PropManager.h"
#include "engine/ui/ListView.h"
#include "ui/panels/RunScreenTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kBomb = 101, kBlizzard = 102, kSickle = 103, kMarigold = 204;

class BattleHudTest : public RunScreenTest {
protected:
    static float FillOf(const std::string& path) { return OnHud(path).Require<Image>().FillAmount(); }

    static std::vector<std::string> PropIcons() {
        std::vector<std::string> icons;
        while (SceneObject* cell = Hud().ScrollView->CellAt(static_cast<int>(icons.size()))) {
            icons.push_back(SpriteOf(cell->Child("Image_Icon")));
        }
        return icons;
    }
};

TEST_F(BattleHudTest, FollowsTheTaskTheGainsLifeAndEnergy) {
    settings = R"({"languageType": "English"})";
    Land();
    EXPECT_EQ(TextOf(OnHud("TopBar/Button_TaskDes/Text_DunTarget")), "Gather marigolds");
    EXPECT_EQ(TextOf(OnHud("TopBar/Button_TaskDes/Text_Flower")), "0/2");

    Level().AddGlod(12);
    Level().AddDiamond(3);
    Level().AddFlower(kMarigold, 1);
    EXPECT_EQ(TextOf(OnHud("TopBar/Glod/Text_Glod")), "12");
    EXPECT_EQ(TextOf(OnHud("TopBar/Diamond/Text_Diamond")), "3");
    EXPECT_EQ(TextOf(OnHud("TopBar/Button_TaskDes/Text_Flower")), "1/2");

    // The field is set directly, so the event is sent by hand to announce it. Half full at 45 puts
    // the full bar at 90.
    Stats().Energy = 45;
    EventMgr::SendEvent(EventEnum::RoleEnergyChange);
    EXPECT_EQ(FillOf("BottomBar/EnergyBack/Image_EnergyFill"), 0.5f);

    Avatar().TakeDamage(25);
    EXPECT_EQ(FillOf("BottomBar/RoleInfo/HpBar/Bg/Image_Fill"), 0.75f);
    // 75 - 78 would be -3, but both the bar and the text stop at 0.
    Avatar().TakeDamage(78);
    EXPECT_EQ(FillOf("BottomBar/RoleInfo/HpBar/Bg/Image_Fill"), 0);
    EXPECT_EQ(TextOf(OnHud("BottomBar/RoleInfo/HpBar/Text_Hp")), "0/100");
}

TEST_F(BattleHudTest, TheTimeTurnsIntoAWarningForGood) {
    Enter();
    // Fractions are cut, so 125.9 shows 02:05, and hours are dropped: 3725 is 62 min 5 s, and 62
    // mod 60 is 2. At 30 the warning takes over with seconds only. It stays even when the time
    // goes back up to 60, whose seconds part is 00.
    const std::tuple<float, const char*, const char*> steps[] = {
        {125.9f, "02:05", ""}, {3725, "02:05", ""}, {30.5f, "00:30", ""},
        {30, "", "30"},        {7.2f, "", "07"},    {60, "", "00"},
    };
    for (const auto& [remaining, time, warning] : steps) {
        Level().RemainTime = remaining;
        RunFrames();
        EXPECT_EQ(TextOf(OnHud("TopBar/TaskTime/Text_Time")), time) << remaining;
        EXPECT_EQ(TextOf(OnHud("TopBar/TaskTime/Text_LeftTime")), warning) << remaining;
    }
}

TEST_F(BattleHudTest, TheMarksStandAtTheirTimesOnAScaleThatEndsWithTheLastBoss) {
    constexpr float kHidden = -1;
    // With rules at 30, 60, 120 and 240 the scale ends at 240, so 30 stands at 0.125 and 120 at
    // 0.5. With -1 for the last, 120 becomes the end and 30 moves to 0.25. With both at -1 all
    // four marks are hidden.
    const std::tuple<int, int, std::vector<float>> cases[] = {
        {120, 240, {0.125f, 0.25f, 0.5f, 1}},
        {120, -1, {0.25f, 0.5f, 1, kHidden}},
        {-1, 240, {0.125f, 0.25f, kHidden, 1}},
        {-1, -1, {kHidden, kHidden, kHidden, kHidden}},
    };
    for (const auto& [first, second, expected] : cases) {
        level = {{"LevelRule1", 30},
                 {"LevelRule2", 60},
                 {"LevelRule3", first},
                 {"LevelRule4", second},
                 {"LevelRule4Con1", 2020}};
        Enter();
        const Area bar = ScreenArea(Hud().LevelSlider->Object());
        std::vector<float> shares;
        for (const SceneObject* mark : Hud().LevelSlider->Object().Children()) {
            // A mark's place is its right edge, measured from the bar's left edge as a share of
            // the bar's width.
            shares.push_back(mark->IsActive() ? (ScreenArea(*mark).max.x - bar.min.x) / bar.Size().x
                                              : kHidden);
        }
        EXPECT_THAT(shares, Pointwise(FloatNear(1e-4f), expected)) << first << ", " << second;
        Quit();
    }
}

TEST_F(BattleHudTest, AThumbSteersWhileAnotherUsesAProp) {
    Land({kSickle, kBomb});
    PropManager::Instance().AddProp(kBlizzard);
    RunFrames();
    ASSERT_THAT(PropIcons(), UnorderedElementsAre("Icon_Sickle", "Icon_Bomb", "Icon_Blizzard"));
    // The order of the icons is left open, so the expected rest is the list as found, less the
    // cell that is clicked below.
    std::vector<std::string> rest = PropIcons();
    rest.erase(rest.begin() + 1);

    constexpr int kThumb = 1;
    const Vec2 thumb = World::Current().screenSize * Vec2(0.3f, 0.25f);
    const Vec3 start = AvatarPosition();
    Press(thumb, kThumb);
    MoveTo(thumb + Vec2(200, 0), kThumb);
    Click(*Hud().ScrollView->CellAt(1));
    RunFor(0.5);

    EXPECT_EQ(PropIcons(), rest);
    EXPECT_GT(AvatarPosition().x, start.x + 1);
}

class UpgradeTest : public RunScreenTest {
protected:
    struct Reward {
        int style, type, amount;
    };

    /// Lands with that table of rewards. A card's text is its row's index.
    void LandWith(const std::vector<Reward>& rewards) {
        std::string rows;
        for (size_t index = 0; index < rewards.size(); ++index) {
            const auto& [style, type, amount] = rewards[index];
            // Ids count from 1 but texts from 0, so a card's text can index the rewards. A type 1
            // amount goes into Value1, another type's into Value2, and the other value is 0.
            rows += fmt::format(R"({}{{"WeaponRewardPoolId": {}, "PoolId": 1, "WeaponRewardStyle": {},
                "WeaponRewardDes": "{}", "WeaponRewardType": {}, "Value1": {}, "Value2": {}, "Rate": 10}})",
                                index ? "," : "", index + 1, style, index, type, type == 1 ? amount : 0,
                                type == 1 ? 0 : amount);
        }
        Override("tables/weaponrewardpoolconfig.json", "[" + rows + "]");
        Land();
    }

    static SceneObject& Card(int number) { return OnHud(fmt::format("Select/Select{}", number)); }
    /// The texts of the cards that the player can click.
    static std::vector<std::string> Offer() {
        std::vector<std::string> texts;
        for (int number : {1, 2, 3}) {
            if (IsReachable(Card(number))) texts.push_back(TextOf(Card(number).Child("Text")));
        }
        return texts;
    }
    static WeaponProperty& Weapon() { return Director().weaponProperty; }
};

TEST_F(UpgradeTest, EachCardRaisesItsOwnStat) {
    LandWith({{1, 2, 50}, {2, 1, 20}, {3, 2, 50}, {4, 2, 25}, {5, 1, 2}, {6, 1, 9}, {0, 1, 9}});
    // Attack, speed, way, size and cross, by row. Type 1 adds the amount: 60 + 20 = 80. Type 2
    // adds a percentage: 15 becomes 22.5, rounded to 23, and 100 becomes 125, while 50% on a way
    // of 0 leaves 0. Styles 6 and 0 change nothing.
    const std::vector<int> expected[] = {{23, 60, 0, 100, 1}, {15, 80, 0, 100, 1}, {15, 60, 0, 100, 1},
                                         {15, 60, 0, 125, 1}, {15, 60, 0, 100, 3}, {15, 60, 0, 100, 1},
                                         {15, 60, 0, 100, 1}};
    std::set<int> tried;
    // An offer holds three of the seven rows, so turns repeat until each row has been clicked, 60
    // times at most. The remainder by 3 takes the cards in rotation.
    for (int turn = 0; tried.size() < std::size(expected) && turn < 60; ++turn) {
        // Set anew each turn, so that gains do not add up.
        Weapon() = {.WeaponModelSize = 100, .WeaponSpeed = 60, .WeaponAttack = 15, .WeaponCross = 1};
        Hud().OfferUpgrades();
        RunFor(0.4);
        const std::vector<std::string> offer = Offer();
        ASSERT_EQ(std::set(offer.begin(), offer.end()).size(), 3u);

        const int row = std::stoi(offer[turn % 3]);
        tried.insert(row);
        Click(Card(turn % 3 + 1));
        RunFor(0.4);
        const WeaponProperty& now = Weapon();
        EXPECT_EQ((std::vector{now.WeaponAttack, now.WeaponSpeed, now.WeaponWay, now.WeaponModelSize,
                               now.WeaponCross}),
                  expected[row]);
    }
    EXPECT_EQ(tried.size(), std::size(expected));
}

TEST_F(UpgradeTest, EveryBurstIsOfferedOnceAndAppliedOnce) {
    LandWith({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    const int attack = Weapon().WeaponAttack;
    EXPECT_THAT(Offer(), IsEmpty());

    Avatar().ShowBoomEffect();
    Settle();
    const std::vector<std::string> first = Offer();
    Avatar().ShowBoomEffect();
    Settle();
    EXPECT_EQ(Offer(), first);

    // A second click and a third burst, both while the cards are leaving.
    Click(Card(1));
    Click(Card(2));
    Avatar().ShowBoomEffect();
    // Only the first click counts, so attack has risen by 1, not 2.
    EXPECT_EQ(Weapon().WeaponAttack, attack + 1);

    // The second and third bursts wait as sets 1 and 2 and come up one after the other, each worth
    // one more point of attack.
    for (int set : {1, 2}) {
        Settle();
        EXPECT_THAT(Offer(), ElementsAre(Hud().selectCfgList.at(set)[0]->WeaponRewardDes, _, _));
        Click(Card(3));
    }
    Settle();
    EXPECT_EQ(Weapon().WeaponAttack, attack + 3);
    EXPECT_THAT(Offer(), IsEmpty());
    EXPECT_THAT(Hud().selectCfgList, IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(UpgradeTest, AShortTableHidesTheSpareCards) {
    LandWith({{1, 1, 1}, {2, 1, 1}});
    Avatar().ShowBoomEffect();
    Settle();
    // Two rows fill two cards, and the third cannot be clicked.
    EXPECT_THAT(Offer(), UnorderedElementsAre("0", "1"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("pool")));
}

}  // namespace
