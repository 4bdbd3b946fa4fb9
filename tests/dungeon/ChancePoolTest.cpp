/*
 * Checks a pool that draws items by weight: the odds of a draw, what an empty pool gives, how
 * entries are edited, and the bars and labels that show the chances. Most tests build a small pool
 * of characters and compare its GetPoolInfo text, so the order of the entries matters as well as
 * their values.
 */
#include "dungeon/map/ChancePool.h"

#include <map>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace testing;

namespace {

using Pool = ChancePool<char>;
using Entries = std::vector<Pool::Entry>;
using ChancePoolTest = WorldTest;

TEST_F(ChancePoolTest, DrawsInProportionToTheChances) {
    // The chances add up to 4, so 4000 draws should give about 1000 for a chance of 1 and 2000 for
    // a chance of 2. The margin of 120 is nearly four standard deviations, which makes a chance
    // failure rare.
    const Pool pool(Entries{{'a', 1}, {'b', 0}, {'c', 1}, {'d', 2}});
    std::map<char, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[pool.GetItem()];

    EXPECT_NEAR(counts['a'], 1000, 120);
    EXPECT_EQ(counts['b'], 0);
    EXPECT_NEAR(counts['d'], 2000, 120);
    EXPECT_EQ(Pool(Entries{{'a', 0}, {'b', 0}}).GetItem(), 'a');
}

TEST_F(ChancePoolTest, AnEmptyPoolGivesItsDefaultAndWarnsOnlyOfAnEmptyReference) {
    EXPECT_EQ(Pool('z').GetItem(), 'z');
    EXPECT_EQ(ChancePool<int>().GetItem(), 0);
    EXPECT_THAT(log.Lines(), IsEmpty());

    EXPECT_FALSE(ChancePool<Handle<SceneObject>>().GetItem());
    // A single draw writes the message three times, yet just one error is raised.
    EXPECT_EQ(log.Count("Don't use a pool if it doesn't have at least one item."), 3);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(ChancePoolTest, EditsTheFirstEqualEntryAndRemovesTheLast) {
    Pool pool(Entries{{'a', 1}, {'b', 2}, {'a', 9}});
    // With true, the first 'a' goes from 1 to 3. With false, 'b' stays at 2 and the missing 'c' is
    // not added, while 'd' is. Removing 'a' then takes the last one, with 9.
    pool.AddItem('a', 3, true);
    pool.AddItem('b', 5, false);
    pool.SetChance('c', 4, false);
    pool.SetChance('d', 3, true);
    EXPECT_TRUE(pool.RemoveItem('a'));
    EXPECT_FALSE(pool.RemoveItem('c'));
    EXPECT_EQ(pool.GetPoolInfo(), "Pool info. Number of items: 3 a:3 b:2 d:3");

    Pool copy = pool;
    copy.poolName = "loot";
    // The sum is 8, so a chance of 3 becomes 37.5. The copied 'b' then takes 8 from the last match
    // in the other pool, and the original pool keeps its 2.
    copy.Normalize(Pool::NormalizationMode::_100percents);
    EXPECT_TRUE(copy.CopyChanceFrom('b', Pool(Entries{{'b', 7}, {'b', 8}})));
    EXPECT_FALSE(copy.CopyChanceFrom('d', Pool(Entries{{'b', 7}})));
    EXPECT_EQ(copy.GetPoolInfo(), "Pool info. Name: loot Number of items: 3 a:37.5 b:8 d:37.5");
    EXPECT_EQ(pool.GetChance('b'), 2);
}

TEST_F(ChancePoolTest, TheViewStacksItsFillsAndHidesThoseLeftOver) {
    SceneObject& view = Spawn(R"({
        "ChancePoolVisualizer": {"fillTemplate": "Fill", "fillContainer": "Fills", "labelTemplate": "Label",
                                 "labelContainer": "Labels", "poolNameLabel": "Name", "showNormalizedValues": true},
        "/Fill": {"Image": {}}, "/Label": {"Text": {}}, "/Name": {"Text": {}}, "/Fills": {}, "/Labels": {}})");
    Pool pool(Entries{{'a', 1}, {'b', 2}});
    pool.visualizer = view.Require<ChancePoolVisualizer>();
    pool.AddItem('c', 1, true);
    pool.RemoveItem('c');

    // Each fill covers the sum up to its entry, with the longest first: 1 for 'b', then 1/3 for
    // 'a' on top of it. What was made for the removed 'c' must not appear.
    EXPECT_THAT(
        view.Child("Fills").GetAllInChildren<Image>(),
        ElementsAre(Property(&Image::FillAmount, 1), Property(&Image::FillAmount, FloatEq(1 / 3.0f))));
    EXPECT_THAT(
        view.Child("Labels").GetAllInChildren<Text>(),
        ElementsAre(testing::Field(&Text::text, "a: 33.3%"), testing::Field(&Text::text, "b: 66.7%")));
    EXPECT_FALSE(view.Child("Name").IsActive());
}

}  // namespace
