/*
 * Builds the whole set of tables in two passes. The constructor asks the loader for one document
 * per table and builds the member from it. Once the last member stands, ResolveRef hands the
 * complete set to each table, so a table may look into any other.
 */
#include "data/config/Tables.h"

#include "engine/content/ContentFolder.h"
#include "engine/content/TextAsset.h"

namespace cfg {

ENGINE_SOURCE("tables", ".json", engine::TextAsset, engine::CompileJson);

// The members are built in the order in which the class declares them, whatever order is written
// here, so keep both lists alike.
Tables::Tables(const Loader& loader)
    : ItemConfig(loader("itemconfig")),
      Level1010(loader("level_1010")),
      LevelConfig(loader("levelconfig")),
      MonsterConfig(loader("monsterconfig")),
      OreConfig(loader("oreconfig")),
      RoleConfig(loader("roleconfig")),
      StartItemConfig(loader("startitemconfig")),
      SkinShopConfig(loader("skinshopconfig")),
      RankListConfig(loader("ranklistconfig")),
      CommonConfig(loader("commonconfig")),
      LanguageConfig(loader("languageconfig")),
      SoundsConfig(loader("soundsconfig")),
      Level1011(loader("level_1011")),
      Level1021(loader("level_1021")),
      Level1031(loader("level_1031")),
      Level1041(loader("level_1041")),
      Level1051(loader("level_1051")),
      Level1061(loader("level_1061")),
      Level1071(loader("level_1071")),
      Level1081(loader("level_1081")),
      GiveFlowerConfig(loader("giveflowerconfig")),
      WeaponRewardPoolConfig(loader("weaponrewardpoolconfig")),
      WeaponConfig(loader("weaponconfig")) {
    // Belongs in the body: within the initialiser list the later tables would not exist yet.
    ResolveRef();
}

void Tables::ResolveRef() const {
    // The fold calls the tables from left to right. One that is missing from the call below still
    // compiles but stays unresolved.
    const auto resolve = [this](const auto&... tables) { (tables.ResolveRef(*this), ...); };
    resolve(ItemConfig, Level1010, LevelConfig, MonsterConfig, OreConfig, RoleConfig, StartItemConfig,
            SkinShopConfig, RankListConfig, CommonConfig, LanguageConfig, SoundsConfig, Level1011, Level1021,
            Level1031, Level1041, Level1051, Level1061, Level1071, Level1081, GiveFlowerConfig,
            WeaponRewardPoolConfig, WeaponConfig);
}

}  // namespace cfg
