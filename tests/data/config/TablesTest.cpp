/*
 * Checks how the generated tables read JSON text: the order and conversion of rows, the wording of
 * faults, the order in which all tables are loaded, and the printed form of a record. The texts
 * are written inline, so no content file is involved.
 */
#include "data/config/Tables.h"

#include <gmock/gmock.h>

using namespace cfg;
using namespace testing;

namespace {

// The type ids are compile-time constants, so a change to either one stops the build.
static_assert(Level1010::__ID__ == 346642914 && Monster::__ID__ == -1393696838);

TEST(TablesTest, KeepsFileOrderTruncatesNumbersAndIgnoresOtherMembers) {
    // Key 7 stands before key 3 to tell file order from sorted order. 2.9 and -2.9 become 2 and
    // -2, which is truncation toward zero and not rounding down. The "Value" nested in "Note" must
    // not be taken for the row's own.
    const RoleConfig table(Document("roleconfig", R"([
        {"RoleId": 7, "Value": 2.9, "Note": {"Value": [1, {"RoleId": 1}]}},  // a comment
        {"Value": -2.9, "RoleId": 3}])"));
    std::vector<std::pair<int, int>> rows;
    for (const auto& [key, role] : table.DataMap()) rows.emplace_back(key, role->Value);
    EXPECT_THAT(rows, ElementsAre(Pair(7, 2), Pair(3, -2)));
    // The same address shows that the lookup by key and the list share one record rather than
    // holding copies.
    EXPECT_EQ(&table[3], &table.DataList()[1]);
    EXPECT_EQ(table.GetOrDefault(1), nullptr);
    EXPECT_THROW(table.Get(1), std::out_of_range);
}

TEST(TablesTest, AFaultNamesTheFileTheRowAndTheMember) {
    // Rows count from 1. 2147483648 is one more than an int can hold. Member names are
    // case-sensitive here, so "Files" does not stand in for "files".
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"Id": 1, "Files": "A"}])", R"(sounds: row 1: "files" is missing)"},
        {R"([{"Id": "1", "files": "A"}])", R"(sounds: row 1: "Id" is not a number)"},
        {R"([{"Id": [1], "files": "A"}])", R"(sounds: row 1: "Id" is not a number)"},
        {R"([{"Id": 1, "files": null}])", R"(sounds: row 1: "files" is not a text)"},
        {R"([{"Id": 2147483648, "files": "A"}])", R"(sounds: row 1: "Id" is out of range)"},
        {R"([{"Id": 1, "files": "A"}, {"Id": 1, "files": "B"}])", "sounds: row 2: the key 1 is taken"},
        {R"([{"Id": 1, "files": "A"}, [{"Id": 2}]])", "sounds: row 2: the row is not an object"},
        {R"({"Id": 1})", "sounds: a table is an array"},
        {"[\n{]", "sounds: parse error at line 2"},
    };
    for (const auto& [text, message] : cases) {
        const auto load = [text = text] { SoundsConfig(Document("sounds", text)); };
        EXPECT_THAT(load, ThrowsMessage<ConfigFormatError>(StartsWith(message)));
    }
}

TEST(TablesTest, StopsAskingForFilesAtTheFirstBadOne) {
    std::vector<std::string> asked;
    const auto loader = [&](const std::string& file) {
        asked.push_back(file);
        // An empty array is a valid table, while the number in "[1]" is not an object and makes
        // its row fail. The loader notes each name before it answers, so the bad file is the last
        // one in the list.
        return Document(file, file == "oreconfig" ? "[1]" : "[]");
    };
    EXPECT_THROW(Tables{loader}, ConfigFormatError);
    EXPECT_THAT(asked, ElementsAre("itemconfig", "level_1010", "levelconfig", "monsterconfig", "oreconfig"));
}

TEST(TablesTest, ARecordPrintsItsFieldsByName) {
    const Document document("ranks", R"([{"ID": 1, "RegionName": "月井", "RegionName_En": "Moonwell",
                                          "BaseNum": 5, "GrowthMin": 0, "GrowthMax": 2}])");
    // Every field is followed by a comma, the last one too, and the JSON member RegionName_En
    // prints without its underscore.
    EXPECT_EQ(RankList(document.Rows()[0]).ToString(),
              "{ ID:1,RegionName:月井,RegionNameEn:Moonwell,BaseNum:5,GrowthMin:0,GrowthMax:2,}");
}

}  // namespace
