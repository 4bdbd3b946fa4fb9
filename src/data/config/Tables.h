/*
 * Gives each kind of record its own table type and gathers the loaded tables in one object. An
 * alias fixes three things for the shared Table template: the record, the member that is its key,
 * and the function that reads it. Tables takes a loader that turns a file name into a Document,
 * and holds the results as const members, so code that reads them cannot change or replace them.
 */
#pragma once

#include <functional>
#include <string>

#include "data/config/Records.h"
#include "data/config/Table.h"

namespace cfg {

// CFG_TABLE(Item, ItemId) becomes Table<Item, &Item::ItemId, &Item::DeserializeItem>, so a record
// must have a function called Deserialize plus its own name. The macro is undefined after the last
// alias to keep it out of the files that include this one.
#define CFG_TABLE(Record, Key) Table<Record, &Record::Key, &Record::Deserialize##Record>
using ItemConfig = CFG_TABLE(Item, ItemId);
using LevelConfig = CFG_TABLE(Level, LevelId);
using MonsterConfig = CFG_TABLE(Monster, MonsterId);
using OreConfig = CFG_TABLE(Ore, OreId);
using RoleConfig = CFG_TABLE(Role, RoleId);
using StartItemConfig = CFG_TABLE(StartItem, Id);
using SkinShopConfig = CFG_TABLE(SkinShop, SkinId);
using RankListConfig = CFG_TABLE(RankList, ID);
using CommonConfig = CFG_TABLE(Common, CommonId);
using LanguageConfig = CFG_TABLE(Language, LanguageId);
using SoundsConfig = CFG_TABLE(Sounds, Id);
using GiveFlowerConfig = CFG_TABLE(GiveFlower, Id);
using WeaponRewardPoolConfig = CFG_TABLE(WeaponRewardPool, WeaponRewardPoolId);
using WeaponConfig = CFG_TABLE(Weapon, WeaponId);
using Level_1010 = CFG_TABLE(Level1010, PositionId);
using Level_1011 = CFG_TABLE(Level1011, PositionId);
using Level_1021 = CFG_TABLE(Level1021, PositionId);
using Level_1031 = CFG_TABLE(Level1031, PositionId);
using Level_1041 = CFG_TABLE(Level1041, PositionId);
using Level_1051 = CFG_TABLE(Level1051, PositionId);
using Level_1061 = CFG_TABLE(Level1061, PositionId);
using Level_1071 = CFG_TABLE(Level1071, PositionId);
using Level_1081 = CFG_TABLE(Level1081, PositionId);
#undef CFG_TABLE

/// All the game's tuning data, read-only once it stands.
class Tables {
public:
    using Loader = std::function<Document(const std::string& file)>;

    /// Asks for the files in the order of the members, and stops at the first that fails.
    explicit Tables(const Loader& loader);

    /// The second pass, once every table exists.
    void ResolveRef() const;

    // A new table needs a member here, an initialiser in the constructor and a place in the list
    // of ResolveRef. The cfg:: is needed because member and type share a name, which must not
    // change its meaning within the class.
    const cfg::ItemConfig ItemConfig;
    // The alias has an underscore because the record itself is already called Level1010 in this
    // namespace.
    const cfg::Level_1010 Level1010;
    const cfg::LevelConfig LevelConfig;
    const cfg::MonsterConfig MonsterConfig;
    const cfg::OreConfig OreConfig;
    const cfg::RoleConfig RoleConfig;
    const cfg::StartItemConfig StartItemConfig;
    const cfg::SkinShopConfig SkinShopConfig;
    const cfg::RankListConfig RankListConfig;
    const cfg::CommonConfig CommonConfig;
    const cfg::LanguageConfig LanguageConfig;
    const cfg::SoundsConfig SoundsConfig;
    const cfg::Level_1011 Level1011;
    const cfg::Level_1021 Level1021;
    const cfg::Level_1031 Level1031;
    const cfg::Level_1041 Level1041;
    const cfg::Level_1051 Level1051;
    const cfg::Level_1061 Level1061;
    const cfg::Level_1071 Level1071;
    const cfg::Level_1081 Level1081;
    const cfg::GiveFlowerConfig GiveFlowerConfig;
    const cfg::WeaponRewardPoolConfig WeaponRewardPoolConfig;
    const cfg::WeaponConfig WeaponConfig;
};

}  // namespace cfg
