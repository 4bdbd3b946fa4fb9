#pragma once

#include "data/config/FixedIds.h"
#include "engine/scene/SceneObject.h"

struct MapData;
namespace cfg {
struct Level;
}
namespace engine {
class NavSurface;
}

/// Builds a level's floor, ores, hidden monsters and items from its map.
class MapCreate : public engine::Component {
public:
    static constexpr float kCellSize = MapGrid::kCellSize;

    static inline engine::Handle<MapCreate> Instance;

    /// `id` is a LevelId. Throws at an id that a table lacks, and at a missing map or template.
    void CreateMap(int id);

    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::SceneObject> Grid;  // the floor: a unit square until the map is built
    engine::Handle<engine::NavSurface> meshSurface;

private:
    void Awake() override { Instance = this; }

    void FitFloor(const cfg::Level& level);
    void BuildCell(const MapData& data, engine::SceneObject& map);
    void BuildNavigation(engine::SceneObject& map);
};

/// Marks an object as belonging to the map; it does nothing.
class MapMatch : public engine::Component {};
