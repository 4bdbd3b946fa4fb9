/*
 * Compiles small maps from an in-memory content folder and checks the result at both ends: the
 * table that the game reads back from the compiled text, and the place that an error names. Each
 * map can lean on one shared legend.
 */
#include <gmock/gmock.h>

#include "data/config/Tables.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/TextAsset.h"

using namespace engine;
using namespace testing;

namespace {

// The legend is put beside the map so that "use Shared" resolves. Requiring the asset by its bare
// name runs the compilation, so a bad map throws from here.
std::string Compile(const std::string& map) {
    ContentFolder content;
    content.Put("maps/Shared.legend", ". =\n# = ore +1  // rock\nS = ore +2\n");
    content.Put("maps/Cave.map", map);
    return content.Require<TextAsset>("Cave")->text;
}

TEST(MapFileTest, TheTopLineIsTheFarSideAndASpaceIsNoCell) {
    // A cell's Row is its character's place in the line and its Column counts lines from the
    // bottom. The "#" is the second character of the upper line, so it lands at (1, 1) with ore
    // 1030 + 1 = 1031. The map's own S replaces the shared one.
    const std::string map =
        "use Shared\nores 1030\nS = ore 7 item 204 monster 1020 start\ngrid\n #\r\n.S\n\n";
    const cfg::Level_1010 table(cfg::Document("Cave", Compile(map)));
    std::vector<std::array<int, 6>> cells;
    for (const cfg::MapCell& cell : table.DataList()) {
        cells.push_back({cell.Row, cell.Column, cell.OreId, cell.ItemId, cell.MonsterId, cell.CanBorn});
    }
    EXPECT_THAT(cells, ElementsAre(ElementsAre(0, 0, 0, 0, 0, 0), ElementsAre(1, 0, 7, 204, 1020, 1),
                                   ElementsAre(1, 1, 1031, 0, 0, 0)));
}

TEST(MapFileTest, AFaultNamesItsLineAndColumn) {
    // Lines and columns count from 1. In the fourth case the text "F = item" has eight characters,
    // so the missing number is reported at column 9, just past the end.
    const std::pair<const char*, const char*> cases[] = {
        {"use Shared\ngrid\n##\n#?\n", "maps/Cave.map:4:2: the legend lacks"},
        {"use Other\ngrid\n", "maps/Cave.map:1:5: "},
        {"\nF = ore +1 itme 204\ngrid\n", "maps/Cave.map:2:12: expected"},
        {"F = item\ngrid\n", "maps/Cave.map:1:9: expected a number"},
        {"ores 10 20\ngrid\n", "maps/Cave.map:1:9: expected the end"},
        {"use Shared\n", "maps/Cave.map: there is no line \"grid\""},
    };
    for (const auto& [map, message] : cases) {
        EXPECT_THAT([map = map] { Compile(map); }, ThrowsMessage<ContentError>(StartsWith(message)));
    }
}

}  // namespace
