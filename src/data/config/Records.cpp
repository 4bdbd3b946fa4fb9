/*
 * Fills the table records from rows and prints them back as text, with one list of columns per
 * record serving both directions. Each Describe overload pairs column names with members and
 * passes them to a Columns object. CFG_DEFINE builds the constructor on ReadRecord, which supplies
 * a RowReader, and ToString on PrintRecord, which supplies a RecordPrinter. The numeric members
 * have no initial values, so one that its Describe left out would stay indeterminate after
 * construction and be absent from the printed text.
 */
#include "data/config/Records.h"

#include "data/config/Columns.h"

namespace cfg {
namespace {

// The quoted text is the column's name in the table, the second argument the member that belongs
// to it. The compiler cannot compare the two, so a swapped pair of the same type would still
// build.
void Describe(Item& record, Columns& column) {
    column("ItemId", record.ItemId);
    column("ItemType", record.ItemType);
    column("ItemModel", record.ItemModel);
    column("ItemIcon", record.ItemIcon);
    column("ItemDes", record.ItemDes);
}

void Describe(Level& record, Columns& column) {
    column("LevelId", record.LevelId);
    // Some columns have underscores that their members drop. A member can be renamed in the code
    // alone, while a new quoted name has to match the table's data as well.
    column("LevelId_Little", record.LevelIdLittle);
    column("LevelPool", record.LevelPool);
    column("LevelRotation", record.LevelRotation);
    column("LevelMonsterProduceTime", record.LevelMonsterProduceTime);
    column("LevelMonsterProduceSpeed", record.LevelMonsterProduceSpeed);
    column("LevelTask", record.LevelTask);
    column("LevelTaskAmount", record.LevelTaskAmount);
    column("LevelTaskDes_Cn", record.LevelTaskDesCn);
    column("LevelTaskDes_En", record.LevelTaskDesEn);
    column("LevelTaskReward1Amount", record.LevelTaskReward1Amount);
    column("LevelTaskReward2Amount", record.LevelTaskReward2Amount);
    column("LevelRule1", record.LevelRule1);
    column("LevelRule1Con1", record.LevelRule1Con1);
    column("LevelRule1Con2", record.LevelRule1Con2);
    column("LevelRule2", record.LevelRule2);
    column("LevelRule2Con1", record.LevelRule2Con1);
    column("LevelRule2Con2", record.LevelRule2Con2);
    // When this is kNever, CheckLevels lets LevelRule3Con1 hold any number; LevelRule4 and its
    // Con1 work the same way.
    column("LevelRule3", record.LevelRule3);
    column("LevelRule3Con1", record.LevelRule3Con1);
    column("LevelRule4", record.LevelRule4);
    column("LevelRule4Con1", record.LevelRule4Con1);
    column("LevelTime", record.LevelTime);
    column("LevelRule", record.LevelRule);
    // CheckFloor in TableChecks.cpp works out from the level's map what these four must be, so a
    // change to the grid's extent changes them too.
    column("LevelPositionX", record.LevelPositionX);
    column("LevelPositionZ", record.LevelPositionZ);
    column("LevelScaleX", record.LevelScaleX);
    column("LevelScaleZ", record.LevelScaleZ);
}

void Describe(Monster& record, Columns& column) {
    column("MonsterId", record.MonsterId);
    column("MonsterName", record.MonsterName);
    column("MonsterType", record.MonsterType);
    // The one asset column that CheckTableAssets lets stay empty.
    column("MonsterImg", record.MonsterImg);
    column("MonsterModel", record.MonsterModel);
    column("MonsterModelSize", record.MonsterModelSize);
    column("MonsterLife", record.MonsterLife);
    column("MonsterMove", record.MonsterMove);
    column("MonsterAttack", record.MonsterAttack);
    column("MonsterDig", record.MonsterDig);
    column("MonsterDigSpeed", record.MonsterDigSpeed);
    column("MonsterMoveType", record.MonsterMoveType);
    // CheckCounts repeats this spelling and the next one in its errors, so a renamed column has to
    // change there too.
    column("MonsterDrop_Energy_small", record.MonsterDropEnergySmall);
    column("MonsterDrop_Energy_large", record.MonsterDropEnergyLarge);
    column("MonsterWaveRate", record.MonsterWaveRate);
}

void Describe(Ore& record, Columns& column) {
    column("OreId", record.OreId);
    column("OreType", record.OreType);
    column("OreModel_Complete", record.OreModelComplete);
    column("OreModel_Damege", record.OreModelDamege);
    column("OreHit", record.OreHit);
    column("OreLife", record.OreLife);
    column("OreLifeDamege", record.OreLifeDamege);
    column("OreGold", record.OreGold);
    column("OreDiamond", record.OreDiamond);
}

void Describe(Role& record, Columns& column) {
    column("RoleId", record.RoleId);
    column("Value", record.Value);
}

void Describe(StartItem& record, Columns& column) {
    column("Id", record.Id);
    column("ItemId", record.ItemId);
    column("ItemCost", record.ItemCost);
}

void Describe(SkinShop& record, Columns& column) {
    column("SkinId", record.SkinId);
    column("SkinCost", record.SkinCost);
    column("SkinModel", record.SkinModel);
    column("SkinIcon", record.SkinIcon);
}

void Describe(RankList& record, Columns& column) {
    column("ID", record.ID);
    column("RegionName", record.RegionName);
    column("RegionName_En", record.RegionNameEn);
    column("BaseNum", record.BaseNum);
    column("GrowthMin", record.GrowthMin);
    column("GrowthMax", record.GrowthMax);
}

void Describe(Common& record, Columns& column) {
    column("CommonId", record.CommonId);
    column("Value", record.Value);
}

void Describe(Language& record, Columns& column) {
    column("LanguageId", record.LanguageId);
    // Unlike LevelTaskDes_Cn and RegionName_En, these two names have no underscore before the
    // language.
    column("LanguageContentCn", record.LanguageContentCn);
    column("LanguageContentEn", record.LanguageContentEn);
}

void Describe(Sounds& record, Columns& column) {
    column("Id", record.Id);
    column("files", record.Files);
}

void Describe(GiveFlower& record, Columns& column) {
    column("Id", record.Id);
    column("Name", record.Name);
    column("SceneGoodID", record.SceneGoodID);
    column("Grade", record.Grade);
    column("UpgradeNeedType", record.UpgradeNeedType);
    column("UpgradeNeedNumber", record.UpgradeNeedNumber);
    column("Des", record.Des);
    column("MountRoot", record.MountRoot);
    column("Icon", record.Icon);
    column("Model", record.Model);
}

void Describe(WeaponRewardPool& record, Columns& column) {
    column("WeaponRewardPoolId", record.WeaponRewardPoolId);
    column("PoolId", record.PoolId);
    column("WeaponRewardStyle", record.WeaponRewardStyle);
    column("WeaponRewardDes", record.WeaponRewardDes);
    column("WeaponRewardType", record.WeaponRewardType);
    column("Value1", record.Value1);
    column("Value2", record.Value2);
    column("Rate", record.Rate);
}

void Describe(Weapon& record, Columns& column) {
    column("WeaponId", record.WeaponId);
    column("WeaponType", record.WeaponType);
    column("WeaponModel", record.WeaponModel);
    column("WeaponModelSize", record.WeaponModelSize);
    column("WeaponSpeed", record.WeaponSpeed);
    column("WeaponAttack", record.WeaponAttack);
    column("WeaponWay", record.WeaponWay);
    column("WeaponCross", record.WeaponCross);
    column("WeaponRewardPool", record.WeaponRewardPool);
}

// Serves all nine map records: none has an overload of its own, so each converts to its MapCell
// base. An overload for one of them would be the better match and replace this list for that
// record alone.
void Describe(MapCell& record, Columns& column) {
    column("PositionId", record.PositionId);
    column("Column", record.Column);
    column("Row", record.Row);
    column("OreId", record.OreId);
    column("ItemId", record.ItemId);
    column("MonsterId", record.MonsterId);
    column("CanBorn", record.CanBorn);
}

// Runs in the constructor's body, when the strings are empty and the numbers still unset. Every
// Describe has to be declared above this template: the overloads sit in an unnamed namespace,
// where argument-dependent lookup at the point of use would not find a later one.
template <class Record>
void ReadRecord(Record& record, const Row& row) {
    RowReader reader(row);
    Describe(record, reader);
}

// Takes the record by value because Describe wants a non-const reference, while ToString is const
// and has only a const object to offer. The printer therefore works on a copy.
template <class Record>
std::string PrintRecord(Record record) {
    RecordPrinter printer;
    Describe(record, printer);
    return printer.Text();
}

}  // namespace

// Defines the two members that CFG_RECORD only declares. The closing static_assert(true) has no
// effect but to take the semicolon written after each use.
#define CFG_DEFINE(Name)                 \
    Name::Name(const cfg::Row& row) {    \
        ReadRecord(*this, row);          \
    }                                    \
    std::string Name::ToString() const { \
        return PrintRecord(*this);       \
    }                                    \
    static_assert(true)

// Each record with CFG_RECORD needs its line here; without it, code that constructs the record
// does not link.
CFG_DEFINE(Item);
CFG_DEFINE(Level);
CFG_DEFINE(Monster);
CFG_DEFINE(Ore);
CFG_DEFINE(Role);
CFG_DEFINE(StartItem);
CFG_DEFINE(SkinShop);
CFG_DEFINE(RankList);
CFG_DEFINE(Common);
CFG_DEFINE(Language);
CFG_DEFINE(Sounds);
CFG_DEFINE(GiveFlower);
CFG_DEFINE(WeaponRewardPool);
CFG_DEFINE(Weapon);
CFG_DEFINE(Level1010);
CFG_DEFINE(Level1011);
CFG_DEFINE(Level1021);
CFG_DEFINE(Level1031);
CFG_DEFINE(Level1041);
CFG_DEFINE(Level1051);
CFG_DEFINE(Level1061);
CFG_DEFINE(Level1071);
CFG_DEFINE(Level1081);

}  // namespace cfg
