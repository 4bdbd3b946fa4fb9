/*
 * Turns a map's JSON text, an array with one object for each cell, into a list of MapData in the
 * same order, filled in by key.
 */
#include "dungeon/map/MapData.h"

#include "engine/content/Fields.h"
#include "engine/content/TextAsset.h"

using namespace engine;

std::vector<MapData> ReadMap(const TextAsset& map) {
    const JsonDocument document(map.Name(), map.text);
    const FieldContext context{document};
    std::vector<MapData> cells;
    for (const Field& element : Field(context).Elements()) {
        // The next emplace_back may move the cells, so this reference is used only within its own
        // pass.
        MapData& cell = cells.emplace_back();
        Fields fields(element);
        fields("PositionId", cell.PositionId);
        fields("Column", cell.Column);
        fields("Row", cell.Row);
        fields("OreId", cell.OreId);
        fields("ItemId", cell.ItemId);
        fields("MonsterId", cell.MonsterId);
        fields("CanBorn", cell.CanBorn);
    }
    return cells;
}
