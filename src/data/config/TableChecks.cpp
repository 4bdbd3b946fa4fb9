/*
 * Checks the tables against the ids fixed in code, against each other, against the level maps and
 * against the assets they name. CheckTables, CheckMaps and CheckTableAssets each load the tables
 * afresh through LoadTables and return at once if the folder has none, so they share no tables and
 * none relies on another having run. The first two throw a ContentError at the first mismatch,
 * while the third reports a missing asset and carries on. The helpers blame a place given as text,
 * which for a row PlaceOf builds from the table's file and the row's index.
 */
#include "data/config/TableChecks.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/framework/ItemKinds.h"
#include "app/framework/SysDefine.h"
#include "app/framework/TableIds.h"
#include "data/config/FixedIds.h"
#include "data/config/MapFile.h"
#include "data/config/Tables.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/TextAsset.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {

// CheckCell takes this and MapGrid::kEmptyCell alike as a cell without ore, and looks up neither
// in the ore table.
constexpr int kNoOre = 0;

/// None for a folder of other content alone.
std::unique_ptr<cfg::Tables> LoadTables(const ContentCheck& check) {
    // A single source in this folder is enough to make the checks run, and then every table that
    // cfg::Tables asks for goes through Require.
    const auto isTable = [](const auto& entry) { return entry.second.type->folder == "tables"; };
    if (std::ranges::none_of(check.folder.Sources(), isTable)) return nullptr;
    return std::make_unique<cfg::Tables>([&](const std::string& name) {
        const auto asset = check.assets.Require<TextAsset>(name);
        // The document gets the source's file rather than the asset's name: Table keeps it as
        // File(), and the errors below start from it.
        return cfg::Document(check.folder.FindSource(TextAsset::kKind, name)->file, asset->text);
    });
}

// The row must be an element of this table's own list, since its index is its distance from the
// first element: the third row gives 2. Callers therefore loop by reference; a copy would lie
// outside the list and make the subtraction undefined.
template <class Table, class Record>
std::string PlaceOf(const Table& table, const Record& row) {
    return cfg::PlaceOfRow(table.File(), &row - table.DataList().data());
}

// Checks a reference from one row to another table. The error blames the referring row and names
// the table that was searched: an absent 7 in LevelTask reads "LevelTask is 7, which", then the
// item table's file, then "lacks".
template <class Table>
void RequireRow(const Table& table, int id, const std::string& place, std::string_view what) {
    if (table.GetOrDefault(id)) return;
    throw ContentError(place, fmt::format("{} is {}, which {} lacks", what, id, table.File()));
}

// Here the reference comes from the code, so there is no row to blame and the table's own file is
// the place.
template <class Table>
void RequireKey(const Table& table, int id) {
    if (!table.GetOrDefault(id))
        throw ContentError(table.File(), fmt::format("the game needs the key {}", id));
}

/// The code names every id from `first` to `last`.
template <class Table, class Id>
void RequireKeys(const Table& table, Id first, Id last) {
    // Both ends are included, and each number between them needs a row, even one that an
    // enumeration skips. The casts let scoped enumerations and plain integers use the same loop.
    for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id) RequireKey(table, id);
}

// An enumerator added outside these ranges is not covered until a range is extended or added. The
// sounds take three ranges because the ids between them are not demanded.
void CheckFixedIds(const cfg::Tables& tables) {
    RequireKeys(tables.ItemConfig, CombatPropType::NBomb, CombatPropType::GiantPickaxe);
    RequireKeys(tables.ItemConfig, CurrencyPropType::Gem, CurrencyPropType::Coin);
    RequireKeys(tables.ItemConfig, GrowthPropType::AttackSpeed, GrowthPropType::PickRange);
    RequireKeys(tables.ItemConfig, CollectPropType::LycorisRadiata, CollectPropType::Marigold);
    RequireKeys(tables.ItemConfig, ExperiencePropType::SmallEnergyBall, ExperiencePropType::BigEnergyBall);
    RequireKeys(tables.RoleConfig, RoleId::LIFE, RoleId::ENERGY_MAX);
    RequireKeys(tables.CommonConfig, CommonId::RANKING_PASS_DUN_ADD_VALUE, CommonId::BUY_ENERGY_NEED_DIAMOND);
    RequireKeys(tables.LanguageConfig, LanguageID::ENOUGTH_NOT_ENOUGH, LanguageID::SKIN_SHOP_BUY_SUCCESS);
    RequireKeys(tables.SoundsConfig, AudioDefine::BGM_MAIN_SCENECE, AudioDefine::BGM_DeadDay_SCENECE);
    RequireKeys(tables.SoundsConfig, AudioDefine::SOUND_SWING, AudioDefine::SOUND_BOSS_DIES);
    RequireKeys(tables.SoundsConfig, AudioDefine::SOUND_BURST, AudioDefine::SOUND_HURT);
    RequireKey(tables.MonsterConfig, MonsterIds::kSmallOoze);
    for (const int id : MonsterIds::kWaves) RequireKey(tables.MonsterConfig, id);
    RequireKey(tables.WeaponConfig, kWeaponId);
}

/// The game makes that many objects within one frame, so a slipped digit would freeze it.
template <class Table, class Column>
void RequireFew(const Table& table, Column column, std::string_view key) {
    constexpr int kMostAtOnce = 500;
    for (const auto& row : table.DataList()) {
        // The limit itself passes: 500 is accepted and 501 throws.
        if (row.*column <= kMostAtOnce) continue;
        // The key comes as text because the column's name can differ from the member's, as
        // MonsterDrop_Energy_small does.
        throw ContentError(PlaceOf(table, row), fmt::format("{} is more than {}", key, kMostAtOnce));
    }
}

// RequireFew looks at one column, so a new column that sets how many objects appear at once needs
// its own line here.
void CheckCounts(const cfg::Tables& tables) {
    RequireFew(tables.LevelConfig, &cfg::Level::LevelMonsterProduceSpeed, "LevelMonsterProduceSpeed");
    RequireFew(tables.LevelConfig, &cfg::Level::LevelRule2Con1, "LevelRule2Con1");
    RequireFew(tables.MonsterConfig, &cfg::Monster::MonsterDropEnergySmall, "MonsterDrop_Energy_small");
    RequireFew(tables.MonsterConfig, &cfg::Monster::MonsterDropEnergyLarge, "MonsterDrop_Energy_large");
    RequireFew(tables.OreConfig, &cfg::Ore::OreGold, "OreGold");
    RequireFew(tables.OreConfig, &cfg::Ore::OreDiamond, "OreDiamond");
    RequireFew(tables.WeaponConfig, &cfg::Weapon::WeaponWay, "WeaponWay");
}

void CheckLevels(const cfg::Tables& tables) {
    const cfg::LevelConfig& levels = tables.LevelConfig;
    for (const cfg::Level& level : levels.DataList()) {
        const std::string place = PlaceOf(levels, level);
        // No value stands for a level without a task: even 0 would have to be a row of the item
        // table.
        RequireRow(tables.ItemConfig, level.LevelTask, place, "LevelTask");
        // A boss that never comes needs no monster, so its Con1 is looked up only when a time is
        // set.
        if (level.LevelRule3 != kNever)
            RequireRow(tables.MonsterConfig, level.LevelRule3Con1, place, "LevelRule3Con1");
        if (level.LevelRule4 != kNever)
            RequireRow(tables.MonsterConfig, level.LevelRule4Con1, place, "LevelRule4Con1");
    }
    // The maximum is included, and each layer needs at least one row. If the maximum were 3 and
    // the rows had the layers 1, 1 and 3, the error would name layer 2.
    for (int layer = 1; layer <= SysDefine::NUM_MAX_DUNGENO_LEVEL; ++layer) {
        if (std::ranges::count(levels.DataList(), layer, &cfg::Level::LevelIdLittle) > 0) continue;
        throw ContentError(levels.File(), fmt::format("the layer {} has no level", layer));
    }
}

// For the item and the monster 0 means none, and any other number must be a row of its table.
void CheckCell(const cfg::Tables& tables, const MapFile::Cell& cell, const std::string& place) {
    const bool hasOre = cell.oreId != kNoOre && cell.oreId != MapGrid::kEmptyCell;
    if (hasOre) RequireRow(tables.OreConfig, cell.oreId, place, "the ore");
    if (cell.itemId != 0) RequireRow(tables.ItemConfig, cell.itemId, place, "the item");
    if (cell.monsterId != 0) RequireRow(tables.MonsterConfig, cell.monsterId, place, "the monster");
    // An oreId of 0 with an existing item still throws here. A cell with ore may hold an item, a
    // monster and a start all at once.
    if (!hasOre && (cell.itemId != 0 || cell.monsterId != 0 || cell.canBorn)) {
        throw ContentError(place, "an item, a monster or a start needs an ore");
    }
}

// Compares one axis of the floor with the span of the cells; the member pointer picks row or
// column, so the same arithmetic serves both. The map must have at least one cell, because
// std::ranges::minmax has no result for an empty range. CheckMap ensures that with its earlier
// test for a start.
void CheckFloor(const MapFile& map, int MapFile::Cell::*index, char axis, float position, float scale,
                const std::string& place) {
    constexpr float kTolerance = 0.01f;
    const auto [low, high] = std::ranges::minmax(map.Cells(), {}, index);
    // The formulas take a cell as centred on its index times the cell size, so the floor reaches
    // half a cell past the outermost indices. Indices 0 to 9 give a centre of (0 + 9) / 2 = 4.5
    // cells and a size of 9 - 0 + 1 = 10 cells. The cast before the division keeps the half.
    const float centre = static_cast<float>(low.*index + high.*index) * MapGrid::kCellSize / 2;
    const float size = static_cast<float>(high.*index - low.*index + 1) * MapGrid::kCellSize;
    // Decimal values rarely match computed floats bit for bit, so a difference below the tolerance
    // passes. Position and scale must both fit.
    if (std::abs(position - centre) < kTolerance && std::abs(scale - size) < kTolerance) return;
    throw ContentError(
        place, fmt::format("to cover its map, the floor needs LevelPosition{0} {1} and LevelScale{0} {2}",
                           axis, centre, size));
}

// Errors within the grid point into the map file, while errors about what the level asks of it
// point to the level's row. Levels with the same LevelPool each have the map read and checked
// again, since the task and the floor belong to the row.
void CheckMap(const cfg::Tables& tables, const cfg::Level& level, const ContentFolder& content) {
    const std::string place = PlaceOf(tables.LevelConfig, level);
    const std::string name = fmt::format("level_{}", level.LevelPool);
    const Source* source = content.FindSource(TextAsset::kKind, name);
    if (!source) throw ContentError(place, AssetSource::DescribeMissing("map", name));

    const MapFile map(*source);
    for (const MapFile::Cell& cell : map.Cells()) CheckCell(tables, cell, map.PlaceOf(cell));
    // Also stops a map without cells, for which none_of is true; CheckFloor below depends on that.
    if (std::ranges::none_of(map.Cells(), &MapFile::Cell::canBorn)) {
        throw ContentError(source->file, "no cell is a start");
    }
    // A cell holds one itemId, so counting cells counts flowers. Spare ones are fine: for an
    // amount of 10, a map with 9 throws and one with 12 passes.
    const auto flowers = std::ranges::count(map.Cells(), level.LevelTask, &MapFile::Cell::itemId);
    if (flowers < level.LevelTaskAmount) {
        throw ContentError(place, fmt::format("the task needs {} of the item {}, and {} holds {}",
                                              level.LevelTaskAmount, level.LevelTask, source->file, flowers));
    }
    CheckFloor(map, &MapFile::Cell::row, 'X', level.LevelPositionX, level.LevelScaleX, place);
    CheckFloor(map, &MapFile::Cell::column, 'Z', level.LevelPositionZ, level.LevelScaleZ, place);
}

/// Every row's `column` names an asset of that class, or with `optional` is empty.
template <class AssetClass, class Table, class Column>
void RequireAssets(ContentCheck& check, const Table& table, Column column, bool optional = false) {
    for (const auto& row : table.DataList()) {
        const std::string& name = row.*column;
        // With optional set, only an empty name is excused; a misspelt one is still reported. The
        // name is just looked up among the folder's sources, without asking for the asset itself.
        if ((optional && name.empty()) || check.folder.FindSource(AssetClass::kKind, name)) continue;
        // The loop goes on after a report, so one run can list several missing assets.
        check.Report(PlaceOf(table, row), AssetSource::DescribeMissing(AssetClass::kKind, name));
    }
}

}  // namespace

ENGINE_CONTENT_CHECK(CheckTables);
ENGINE_CONTENT_CHECK(CheckMaps);
ENGINE_CONTENT_CHECK(CheckTableAssets);

// The first throw ends the check, so a later mismatch shows up only once the earlier ones are
// gone.
void CheckTables(ContentCheck& check) {
    const auto tables = LoadTables(check);
    if (!tables) return;
    CheckFixedIds(*tables);
    CheckCounts(*tables);
    CheckLevels(*tables);
    for (const cfg::StartItem& row : tables->StartItemConfig.DataList()) {
        RequireRow(tables->ItemConfig, row.ItemId, PlaceOf(tables->StartItemConfig, row), "ItemId");
    }
    for (const cfg::GiveFlower& row : tables->GiveFlowerConfig.DataList()) {
        // Every grade is tested, the last one included, so this must name an item even where no
        // further grade follows.
        RequireRow(tables->ItemConfig, row.UpgradeNeedType, PlaceOf(tables->GiveFlowerConfig, row),
                   "UpgradeNeedType");
    }
}

// CheckMap throws, so the levels after the first bad one are not looked at in that run.
void CheckMaps(ContentCheck& check) {
    const auto tables = LoadTables(check);
    if (!tables) return;
    for (const cfg::Level& level : tables->LevelConfig.DataList()) CheckMap(*tables, level, check.folder);
}

// Covers just the columns listed here; a new column that names an asset needs a line with the
// class it is loaded as.
void CheckTableAssets(ContentCheck& check) {
    const auto tables = LoadTables(check);
    if (!tables) return;
    RequireAssets<Template>(check, tables->ItemConfig, &cfg::Item::ItemModel);
    RequireAssets<Sprite>(check, tables->ItemConfig, &cfg::Item::ItemIcon);
    RequireAssets<Template>(check, tables->MonsterConfig, &cfg::Monster::MonsterModel);
    RequireAssets<Sprite>(check, tables->MonsterConfig, &cfg::Monster::MonsterImg, /*optional=*/true);
    RequireAssets<Template>(check, tables->OreConfig, &cfg::Ore::OreModelComplete);
    RequireAssets<Template>(check, tables->OreConfig, &cfg::Ore::OreModelDamege);
    RequireAssets<Template>(check, tables->OreConfig, &cfg::Ore::OreHit);
    RequireAssets<Template>(check, tables->SkinShopConfig, &cfg::SkinShop::SkinModel);
    RequireAssets<Sprite>(check, tables->SkinShopConfig, &cfg::SkinShop::SkinIcon);
    RequireAssets<AudioClip>(check, tables->SoundsConfig, &cfg::Sounds::Files);
    RequireAssets<Sprite>(check, tables->GiveFlowerConfig, &cfg::GiveFlower::Icon);
    RequireAssets<Template>(check, tables->GiveFlowerConfig, &cfg::GiveFlower::Model);
    RequireAssets<Template>(check, tables->WeaponConfig, &cfg::Weapon::WeaponModel);
}
