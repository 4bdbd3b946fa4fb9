#pragma once

#include <vector>

namespace engine {
class TextAsset;
}

/// One cell of a level's map.
struct MapData {
    int PositionId = 0;
    int Column = 0;  // along z
    int Row = 0;     // along x
    int OreId = 0;   // 0 for none, as with the item and the monster
    int ItemId = 0;
    int MonsterId = 0;
    int CanBorn = 0;  // 1: the avatar may start above this cell's ore
};

/// Reads a JSON array of cells. A missing member is 0 and unknown ones are ignored.
std::vector<MapData> ReadMap(const engine::TextAsset& map);
