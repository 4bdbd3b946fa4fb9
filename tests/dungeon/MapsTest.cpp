/*
 * Checks that monsters can walk the shipped maps, and that a run picks the scenery that belongs to
 * its map. The first test only reads the map assets: it collects open cells and start cells, and
 * compares the open ones with what a flood fill by a two-by-two body covers. The second replaces a
 * template before the launch and looks for the result under the floor that the run built.
 */
#include <algorithm>
#include <set>

#include "assets/ResLoaderManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/FixedIds.h"
#include "dungeon/DungeonTest.h"
#include "dungeon/map/MapCreate.h"
#include "engine/content/TextAsset.h"
#include "engine/graphics/Environment.h"

using namespace engine;

namespace {

using Cell = std::pair<int, int>;
using MapsTest = DungeonTest;

/// The open cells that a body two cells wide can cover, walking from the first place where it fits.
std::set<Cell> WideFloor(const std::set<Cell>& open) {
    // `visited` holds the lower corners at which the body has stood, `covered` all the cells it
    // has lain on.
    std::set<Cell> visited, covered;
    // The lambda gets itself as an argument in order to recurse. It ends where the body does not
    // fit or has been before.
    const auto visit = [&](const auto& self, int x, int z) -> void {
        const Cell body[] = {{x, z}, {x + 1, z}, {x, z + 1}, {x + 1, z + 1}};
        if (!std::ranges::all_of(body, [&](const Cell& cell) { return open.contains(cell); })) return;
        if (!visited.insert({x, z}).second) return;
        covered.insert(std::begin(body), std::end(body));
        for (int step : {-1, 1}) {
            self(self, x + step, z);
            self(self, x, z + step);
        }
    };
    for (const auto& [x, z] : open) {
        // Only the first place that fits starts a fill. A second network, or a passage one cell
        // wide, thus stays out of the result and makes it differ from `open`.
        if (covered.empty()) visit(visit, x, z);
    }
    return covered;
}

// A monster that is put down in a sealed pocket never arrives, and such a boss blocks the win.
TEST_F(MapsTest, TheFloorOfEveryMapIsOneWideNetworkThatTheStartsTouch) {
    Launch();
    for (const cfg::Level& row : ConfigManager::Tab().LevelConfig.DataList()) {
        SCOPED_TRACE(row.LevelPool);
        std::set<Cell> open, starts;
        for (const MapData& cell : ReadMap(*LoadAsset<TextAsset>(fmt::format("level_{}", row.LevelPool)))) {
            if (cell.OreId == 0 || cell.OreId == MapGrid::kEmptyCell) open.insert({cell.Row, cell.Column});
            if (cell.CanBorn == 1) starts.insert({cell.Row, cell.Column});
        }
        EXPECT_THAT(WideFloor(open), testing::ContainerEq(open));
        for (const auto& [x, z] : starts) {
            // The start cell itself may hold an ore. It is enough that one of its four direct
            // neighbours is open.
            EXPECT_TRUE(open.contains({x - 1, z}) || open.contains({x + 1, z}) || open.contains({x, z - 1}) ||
                        open.contains({x, z + 1}))
                << x << ", " << z;
        }
    }
}

TEST_F(MapsTest, TheCavernTakesTheMoodOfTheLevelsMap) {
    // The entry for another pool comes first, so taking simply the first mood would fail the test.
    Override("templates/scenery/Cavern.json", R"({"MeshRenderer": {}, "Cavern": {"moods": [
        {"pool": 1, "floor": "FloorIce", "look": "MoodIce"},
        {"pool": 1010, "floor": "FloorEmber", "look": "MoodEmber"}]}})");
    Enter();
    SceneObject* mood = MapCreate::Instance->Grid->Find("MoodEmber");
    ASSERT_TRUE(mood);
    EXPECT_EQ(Environment::Current().background, mood->Require<Environment>().background);
}

}  // namespace
