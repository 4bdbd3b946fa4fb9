#pragma once

#include <string>

#include "data/config/RecordBase.h"

// The rows of the tables; docs/content/tables.md says what the values do. The first field is the key.
namespace cfg {

/// Something to pick up.
struct Item : RecordBase {
    CFG_RECORD(Item)

    int ItemId;
    int ItemType;  // 1 waits in the inventory, 3 counts for the task, any other is used at once
    std::string ItemModel, ItemIcon, ItemDes;
};

/// One sub-level of a layer. Times are seconds of the run clock.
struct Level : RecordBase {
    CFG_RECORD(Level)

    int LevelId;
    int LevelIdLittle;  // the layer
    int LevelPool;      // the map is the text asset "level_<LevelPool>"
    int LevelRotation;
    float LevelMonsterProduceTime;  // between waves
    int LevelMonsterProduceSpeed;   // monsters per wave
    int LevelTask;                  // the ItemId of the flower to gather
    int LevelTaskAmount;
    std::string LevelTaskDesCn, LevelTaskDesEn;
    int LevelTaskReward1Amount, LevelTaskReward2Amount;
    int LevelRule1;      // time of the falling rocks
    int LevelRule1Con1;  // their damage to the avatar and monsters
    int LevelRule1Con2;  // their damage to ores
    int LevelRule2;      // start of the monster tide
    int LevelRule2Con1;  // monsters per wave in the tide
    int LevelRule2Con2;
    int LevelRule3;      // time of the first boss, or -1
    int LevelRule3Con1;  // its MonsterId
    int LevelRule4;      // time of the second boss, or -1
    int LevelRule4Con1;  // its MonsterId
    int LevelTime;
    int LevelRule;                         // the tide ends ten seconds after this
    float LevelPositionX, LevelPositionZ;  // the floor's centre
    float LevelScaleX, LevelScaleZ;        // the floor's size in world units
};

/// A wave monster or a boss.
struct Monster : RecordBase {
    CFG_RECORD(Monster)

    int MonsterId;
    std::string MonsterName;
    int MonsterType;
    std::string MonsterImg, MonsterModel;
    int MonsterModelSize;
    int MonsterLife;
    int MonsterMove;  // tenths of a unit per second
    int MonsterAttack;
    int MonsterDig, MonsterDigSpeed;
    int MonsterMoveType;
    int MonsterDropEnergySmall, MonsterDropEnergyLarge;
    int MonsterWaveRate;
};

/// A kind of block to mine.
struct Ore : RecordBase {
    CFG_RECORD(Ore)

    int OreId;
    int OreType;
    std::string OreModelComplete, OreModelDamege, OreHit;
    int OreLife, OreLifeDamege;
    int OreGold, OreDiamond;
};

/// One of the miner's base stats.
struct Role : RecordBase {
    CFG_RECORD(Role)

    int RoleId;
    int Value;
};

/// A prop on sale before a run.
struct StartItem : RecordBase {
    CFG_RECORD(StartItem)

    int Id;
    int ItemId;
    int ItemCost;  // gold
};

/// A weapon skin on sale.
struct SkinShop : RecordBase {
    CFG_RECORD(SkinShop)

    int SkinId;
    int SkinCost;  // diamonds
    std::string SkinModel, SkinIcon;
};

/// A region of the ranking.
struct RankList : RecordBase {
    CFG_RECORD(RankList)

    int ID;
    std::string RegionName, RegionNameEn;
    int BaseNum;
    int GrowthMin, GrowthMax;
};

/// A lone number; the struct `::CommonId` names the rows.
struct Common : RecordBase {
    CFG_RECORD(Common)

    int CommonId;
    int Value;
};

/// A text in both languages.
struct Language : RecordBase {
    CFG_RECORD(Language)

    int LanguageId;
    std::string LanguageContentCn, LanguageContentEn;
};

/// A sound or a piece of music.
struct Sounds : RecordBase {
    CFG_RECORD(Sounds)

    int Id;
    std::string Files;  // the clip's name
};

/// One grade of one of the memorial's goods.
struct GiveFlower : RecordBase {
    CFG_RECORD(GiveFlower)

    int Id;
    std::string Name;
    int SceneGoodID;
    int Grade;
    int UpgradeNeedType;  // the ItemId of the flower that leaving this grade costs
    int UpgradeNeedNumber;
    std::string Des, MountRoot, Icon, Model;
};

/// An upgrade of the automatic weapon.
struct WeaponRewardPool : RecordBase {
    CFG_RECORD(WeaponRewardPool)

    int WeaponRewardPoolId;
    int PoolId;
    int WeaponRewardStyle;  // which stat rises
    std::string WeaponRewardDes;
    int WeaponRewardType;  // 1: by Value1; any other: by Value2 per cent
    int Value1, Value2;
    int Rate;  // weight in the draw
};

/// The automatic weapon.
struct Weapon : RecordBase {
    CFG_RECORD(Weapon)

    int WeaponId;
    int WeaponType;
    std::string WeaponModel;
    int WeaponModelSize;
    int WeaponSpeed;  // volleys per minute
    int WeaponAttack;
    int WeaponWay;
    int WeaponCross;
    int WeaponRewardPool;
};

/// One cell of a level's map: the layout that the nine map records share.
struct MapCell : RecordBase {
    int PositionId;
    int Column, Row;
    int OreId, ItemId, MonsterId;
    int CanBorn;
};

// clang-format off
struct Level1010 : MapCell { CFG_RECORD(Level1010) };
struct Level1011 : MapCell { CFG_RECORD(Level1011) };
struct Level1021 : MapCell { CFG_RECORD(Level1021) };
struct Level1031 : MapCell { CFG_RECORD(Level1031) };
struct Level1041 : MapCell { CFG_RECORD(Level1041) };
struct Level1051 : MapCell { CFG_RECORD(Level1051) };
struct Level1061 : MapCell { CFG_RECORD(Level1061) };
struct Level1071 : MapCell { CFG_RECORD(Level1071) };
struct Level1081 : MapCell { CFG_RECORD(Level1081) };
// clang-format on

}  // namespace cfg
