/*
 * Runs the content checks against the real content with one deliberate slip at a time, and expects
 * a fault that names the place. Each slip swaps a piece of text in one file, runs one check and
 * puts the sound text back. The slips share one content folder, so that last step keeps them
 * independent.
 */
#include "data/config/TableChecks.h"

#include <gmock/gmock.h>

#include "engine/content/ContentCheck.h"
#include "support/Paths.h"

using namespace engine;
using namespace testing;

namespace {

/// One slip in the real content, and what `pack` must say about it.
struct Slip {
    // The check that is expected to notice the slip; the others are not run for it.
    ContentCheck::Function check;
    // The first occurrence of `from` in `file` becomes `to`; `message` need only be a part of one
    // of the faults.
    std::string file, from, to, message;
};

// A check can report in two ways: by adding to the list it was handed, or by throwing, which ends
// it. Both end up in the same list, with the thrown one last.
std::vector<std::string> FaultsOf(ContentCheck::Function check, ContentFolder& content) {
    std::vector<std::string> faults;
    ContentCheck context{content, content, faults};
    try {
        check(context);
    } catch (const ContentError& error) {
        faults.push_back(error.what());
    }
    return faults;
}

TEST(TableChecksTest, ASlipIsRefusedWithItsPlace) {
    const std::string levels = "tables/levelconfig.json", map = "maps/level_1010.map";
    // A member that is renamed makes way for one with a wrong value.
    const auto setMember = [](auto check, const std::string& file, const std::string& key,
                              const std::string& value, const std::string& message) {
        // The old value stays behind under the key "Old", so the JSON remains well formed. With
        // key ItemId and value 7, `"ItemId": 5` becomes `"ItemId": 7, "Old": 5`. Only the first
        // match changes, which is why the messages speak of row 1.
        return Slip{check, file, '"' + key + '"', '"' + key + "\": " + value + ", \"Old\"", message};
    };
    // The map slips extend the legend and add a top line to the grid. "?" stands first in that
    // line in one slip and after a space in the next, hence the columns 1 and 2 in their messages.
    const Slip slips[] = {
        setMember(CheckTables, levels, "LevelRule3Con1", "7", "levelconfig.json: row 1: LevelRule3Con1 is 7"),
        setMember(CheckTables, "tables/startitemconfig.json", "ItemId", "7", "row 1: ItemId is 7"),
        setMember(CheckTables, "tables/weaponconfig.json", "WeaponId", "7", "the game needs the key 101"),
        setMember(CheckTables, "tables/oreconfig.json", "OreGold", "2147483647",
                  "row 1: OreGold is more than"),
        {CheckTables, levels, R"("LevelId_Little": 5)", R"("LevelId_Little": 4)", "the layer 5 has no level"},
        setMember(CheckMaps, levels, "LevelPool", "7", "level_7"),
        setMember(CheckMaps, levels, "LevelTaskAmount", "999", "row 1: the task needs 999"),
        setMember(CheckMaps, levels, "LevelScaleZ", "1",
                  "row 1: to cover its map, the floor needs LevelPositionZ"),
        {CheckMaps, map, "\ngrid\n", "\n? = ore 7\ngrid\n?\n", ":1: the ore is 7"},
        {CheckMaps, map, "\ngrid\n", "\n? = item 101\ngrid\n ?\n", ":2: an item, a monster or a start needs"},
        {CheckMaps, map, "\ngrid\n", "\nS = ore +1\ngrid\n", "level_1010.map: no cell is a start"},
        setMember(CheckTableAssets, "tables/itemconfig.json", "ItemModel", R"("Nothing")", "Nothing"),
    };
    ContentFolder content(SourcePath("content"));
    for (const Slip& slip : slips) {
        const std::string sound = ReadFile(SourcePath("content/" + slip.file));
        // If `from` is no longer in the file, find gives npos and replace throws
        // std::out_of_range, so an outdated slip fails instead of passing unnoticed.
        content.Put(slip.file, std::string(sound).replace(sound.find(slip.from), slip.from.size(), slip.to));
        EXPECT_THAT(FaultsOf(slip.check, content), Contains(HasSubstr(slip.message)));
        content.Put(slip.file, sound);
    }
}

}  // namespace
