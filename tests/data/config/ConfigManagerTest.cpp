/*
 * Checks the configuration tables as the running game sees them: texts by language, fallbacks for
 * absent ids, a broken table, and the starting stats. Each test launches the real game, which
 * loads the tables, and then queries the shared ConfigManager. An override has to come before the
 * launch that should read it.
 */
#include "data/config/ConfigManager.h"

#include "app/GameTest.h"
#include "app/framework/GlobalSetting.h"

using namespace testing;

namespace {

using ConfigManagerTest = GameTest;

TEST_F(ConfigManagerTest, TextsFollowTheLanguageAndAnAbsentIdFallsBack) {
    Launch();
    const ConfigManager& config = ConfigManager::Instance();
    GlobalSetting::Instance().languageType = LanguageType::Chinese;
    EXPECT_EQ(config.GetLanguageValue(5), "第{0}层");
    GlobalSetting::Instance().languageType = LanguageType::English;
    EXPECT_EQ(config.GetLanguageValue(5), "Layer {0}");

    // Absent ids are treated in two ways: texts and common values log an error and fall back to an
    // empty text or -1, while AI properties throw.
    EXPECT_EQ(config.GetLanguageValue(-7), "");
    EXPECT_EQ(config.GetCommonValue(-7), -1);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("language表中找不到Id为:-7的字段", "Common表中不存在Id为:-7的值"));
    EXPECT_THROW(config.GetAIProperty(-7), std::out_of_range);
}

TEST_F(ConfigManagerTest, ABrokenTableStopsTheGameAndSaysWhere) {
    // The second row has no "Value". The message counts rows from one, so it names row 2.
    Override("tables/roleconfig.json", R"([{"RoleId": 1, "Value": 5}, {"RoleId": 2}])");
    Launch();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(R"(roleconfig: row 2: "Value" is missing)")));
    EXPECT_EQ(engine::World::Current().ExitCode(), EXIT_FAILURE);
    // After a failed load no table set is left, so nothing can read half of one.
    EXPECT_FALSE(ConfigManager::Instance().tab);
}

TEST_F(ConfigManagerTest, StatsStartWhole) {
    Launch();
    const PlayerProperty miner = ConfigManager::Instance().GetPlayerProperty();
    EXPECT_GT(miner.HP, 0);
    // Health starts at its maximum, but energy starts at zero, with its maximum taken from row 6
    // of the role table.
    EXPECT_EQ(miner.MaxHP, miner.HP);
    EXPECT_EQ(miner.Energy, 0);
    EXPECT_EQ(miner.EnergyMax, ConfigManager::Tab().RoleConfig[6].Value);
    EXPECT_EQ(ConfigManager::Instance().GetAIProperty(2010).MaxHP,
              ConfigManager::Tab().MonsterConfig[2010].MonsterLife);
}

}  // namespace
