/*
 * Builds a level from its config row and its map text. CreateMap reads the cells, fits the floor
 * to the level, fills a new "Map" object with one child for each cell, and then adds a navigation
 * surface to it. BuildCell hands ores to OreManager and items to PropManager, so both must be
 * ready before CreateMap runs.
 */
#include "dungeon/map/MapCreate.h"

#include <stdexcept>

#include "assets/ResLoaderManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/FixedIds.h"
#include "dungeon/map/OreManager.h"
#include "dungeon/props/PropBase.h"
#include "dungeon/state/PropManager.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

using namespace engine;

ENGINE_COMPONENT(MapCreate);
ENGINE_COMPONENT(MapMatch);

namespace {

constexpr float kItemHeight = 3;

SceneObject& PutInCell(const std::string& model, SceneObject& cell, float height = 0) {
    SceneObject& object = Instantiate(LoadAsset<Template>(model), &cell);
    object.SetLocalPosition(kUp * height);
    return object;
}

void PutItem(int itemId, SceneObject& cell) {
    SceneObject& item = PutInCell(ConfigManager::Tab().ItemConfig[itemId].ItemModel, cell, kItemHeight);
    item.SetName("Item");
    PropBase& pickup = item.Require<PropBase>();
    pickup.SetIsCanPickUp(false);
    pickup.SetPropType(itemId);
    PropManager::Instance().CreateMapProp(&pickup);
}

}  // namespace

void MapCreate::Describe(Fields& fields) {
    fields.Require("Grid", Grid);
}

void MapCreate::CreateMap(int id) {
    const cfg::Level& level = ConfigManager::Tab().LevelConfig[id];
    SceneObject& map = SceneObject::Create("Map");
    Log::Info("{}", id);
    // The map is named by the row's LevelPool, not by `id`, so levels can share one: a LevelPool
    // of 7 loads "level_7".
    const Ref<TextAsset> text = LoadAsset<TextAsset>(fmt::format("level_{}", level.LevelPool));
    if (!text) throw std::runtime_error(fmt::format("level {} has no map", id));
    // Read in full before the floor changes, so a broken map throws with Grid as it was.
    const std::vector<MapData> cells = ReadMap(*text);

    Object().SetParent(Grid.Get());
    Object().SetLocalPosition(Vec3(0));
    FitFloor(level);
    for (const MapData& cell : cells) BuildCell(cell, map);
    // Comes last, as it needs the finished cells and the floor's final size.
    BuildNavigation(map);
}

void MapCreate::FitFloor(const cfg::Level& level) {
    Grid->SetLocalScale({level.LevelScaleX, 1, level.LevelScaleZ});
    Grid->SetPosition({level.LevelPositionX, 0, level.LevelPositionZ});
    // Tiling follows the scale, so the texture keeps its size: a 20 by 30 floor repeats it 20 and
    // 30 times.
    const Vec4 tiling{level.LevelScaleX, level.LevelScaleZ, 0, 0};
    Grid->Require<MeshRenderer>().material.SetVector(Material::kTiling, tiling);
}

void MapCreate::BuildCell(const MapData& data, SceneObject& map) {
    const cfg::Tables& tables = ConfigManager::Tab();
    SceneObject& cell = SceneObject::Create("Grid", &map);
    cell.SetLocalPosition(Vec3(data.Row, 0, data.Column) * kCellSize);
    // Such a cell keeps its bare object and skips any monster or item; an OreId of 0 only means no
    // ore, and the rest is still placed.
    if (data.OreId == MapGrid::kEmptyCell) return;

    if (data.OreId != 0) {
        cell.SetName(std::to_string(data.OreId));
        OreManager::Instance->Register(PutInCell(tables.OreConfig[data.OreId].OreModelComplete, cell), data);
    }
    if (data.MonsterId != 0) {
        SceneObject& monster = PutInCell(tables.MonsterConfig[data.MonsterId].MonsterModel, cell);
        monster.SetName("Monster");
        monster.SetActive(false);
    }
    if (data.ItemId != 0) PutItem(data.ItemId, cell);
}

void MapCreate::BuildNavigation(SceneObject& map) {
    meshSurface = map.Add<NavSurface>();
    meshSurface->layers = {"Floor", "Wall", "Ore"};
    // The floor goes on behind its walls.
    const Vec3 half = Grid->LocalScale() / 2.0f;
    // The scale is the floor's full size, so half of it lies on either side of the centre:
    // position 10 and scale 20 span 0 to 20.
    meshSurface->limits = Extent{Grid->Position() - half, Grid->Position() + half};
    meshSurface->Build();
}
