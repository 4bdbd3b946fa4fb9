/*
 * Checks how the regions' ranking is rolled, ordered, saved and rolled again after a level. A
 * value is the region's base plus a random growth, with a bonus for the player's own region. The
 * ranking is read through the manager's instance, and that access also brings a disposed manager
 * back.
 */
#include "data/progression/RankManager.h"

#include "data/progression/ProgressionTest.h"

using namespace testing;

namespace {

class RankManagerTest : public ProgressionTest {
protected:
    static RankManager& Rank() { return RankManager::Instance(); }
    // Copies the pairs in their stored order, which is the ranking itself: the best region comes
    // first.
    static std::vector<std::pair<int, int>> Ranking() {
        return {Rank().RankInfo->RankValueDic.begin(), Rank().RankInfo->RankValueDic.end()};
    }
};

TEST_F(RankManagerTest, ChoosingARegionRollsARankingThatOutlastsARestart) {
    constexpr int kHome = 3;
    Launch();
    Listen({RankChange, RankAreaSelect});
    // Without a chosen region neither this call nor selecting -1 may roll, so the two events
    // expected below both come from choosing kHome.
    Rank().CalcRanking();
    Rank().SelectRankArea(-1);
    EXPECT_EQ(Rank().GetRankNum(), -1);
    Rank().SelectRankArea(kHome);
    EXPECT_THAT(TakeEvents(), ElementsAre(RankChange, RankAreaSelect));

    const auto ranking = Ranking();
    EXPECT_TRUE(std::ranges::is_sorted(ranking, std::greater(), &std::pair<int, int>::second));
    // Rank numbers count from 1, hence the step back to an index.
    EXPECT_EQ(ranking.at(Rank().GetRankNum() - 1).first, kHome);
    for (const cfg::RankList& region : ConfigManager::Tab().RankListConfig.DataList()) {
        const int bonus = region.ID == kHome ? ConfigManager::Instance().GetCommonValue(1) : 0;
        // With base and bonus taken off, only the growth is left. Its minimum can occur, its
        // maximum cannot.
        EXPECT_THAT(Rank().GetRankValue(region.ID) - region.BaseNum - bonus,
                    AllOf(Ge(region.GrowthMin), Lt(region.GrowthMax)));
    }
    Restart();
    EXPECT_EQ(Ranking(), ranking);
    EXPECT_EQ(Rank().GetRankValue(777), 0);
    EXPECT_EQ(Rank().GetRankNum(777), 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("未找到cfgId为:777的数据"));
}

TEST_F(RankManagerTest, EqualValuesKeepTheTablesOrderAndABackwardGrowthIsItsMinimum) {
    std::string table;
    std::vector<std::pair<int, int>> expected;
    for (int id = 40; id > 0; --id) {
        // GrowthMax is 0, 1 or 2 and so never above the minimum of 2, which leaves no range to
        // roll in. Every region gets 5 + 2 = 7, and only the table's order, ids 40 down to 1, can
        // decide the ranking.
        table += fmt::format(R"(,{{"ID": {}, "RegionName": "", "RegionName_En": "", "BaseNum": 5,
                                   "GrowthMin": 2, "GrowthMax": {}}})",
                             id, id % 3);
        expected.emplace_back(id, 7);
    }
    // Each row was written with a comma before it; substr drops the first one.
    Override("tables/ranklistconfig.json", "[" + table.substr(1) + "]");
    Launch();
    // No row has the id 777, so no region receives the home bonus and all values stay equal.
    Rank().SelectRankArea(777);
    EXPECT_EQ(Ranking(), expected);
}

TEST_F(RankManagerTest, ALevelsResultRollsAgainOnlyWhileTheManagerExists) {
    Launch();
    Rank().SelectRankArea(1);
    Listen({RankChange});
    Rank().Dispose();
    EventMgr::SendEvent(DundenoLevelChange);
    // Reading the ranking goes through Instance, so the manager exists again from here on. The
    // event above found no listener; the one below does, which makes one RankChange in all.
    const auto before = Ranking();
    EventMgr::SendEvent(DundenoLevelChange);
    EXPECT_THAT(TakeEvents(), SizeIs(1));
    EXPECT_NE(Ranking(), before);
}

}  // namespace
