/*
 * Builds a tiny level out of JSON rows and map text, puts it in place of the real tables and takes
 * the miner through the start of a run. The content goes in just before the launch and only if no
 * game is running yet, so a test that changes `map` or `level` has to do it before its first
 * Enter. A run then goes through Enter, BeginDropIn and AwaitLanding, and Land does it all in one
 * call. Cells become world positions in CellAt, and OreAt finds an ore by that same position.
 */
#include "dungeon/DungeonTest.h"

#include <fmt/format.h>

#include "app/GameManager.h"
#include "app/procedures/Procedures.h"
#include "dungeon/map/MapCreate.h"
#include "dungeon/run/TimeBlow.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/ui/PanelManager.h"
#include "ui/panels/LevelTaskPop.h"

using namespace engine;

namespace {

constexpr const char* kRoles = R"([
    {"RoleId": 1, "Value": 100}, {"RoleId": 2, "Value": 6}, {"RoleId": 3, "Value": 12},
    {"RoleId": 4, "Value": 10}, {"RoleId": 5, "Value": 5}, {"RoleId": 6, "Value": 90}])";

std::string OreRow(int id, int type, int life, int gold, int diamonds) {
    // Doubled braces come out of the format as single ones. The cracked stage gets half the life
    // by integer division, so 30 gives 15.
    return fmt::format(R"({{"OreId": {0}, "OreType": {1}, "OreModel_Complete": "Ore{0}",
        "OreModel_Damege": "Ore{0}Cracked", "OreHit": "HitRock", "OreLife": {2}, "OreLifeDamege": {3},
        "OreGold": {4}, "OreDiamond": {5}}})",
                       id, type, life, life / 2, gold, diamonds);
}

// Cells are centred on multiples of the cell size, so the floor's middle lies halfway between the
// first and the last centre: 15 cells of 1.5 are 22.5 long and centred on 10.5, not 11.25.
std::map<std::string, double> QuietLevel(int width, int depth) {
    const double cell = MapCreate::kCellSize;
    // clang-format off
    return {
        {"LevelId", 1010}, {"LevelId_Little", 1}, {"LevelPool", 1010}, {"LevelRotation", 0},
        {"LevelMonsterProduceTime", 5}, {"LevelMonsterProduceSpeed", 0},
        {"LevelTask", 204}, {"LevelTaskAmount", 2}, {"LevelTaskReward1Amount", 20}, {"LevelTaskReward2Amount", 20},
        {"LevelRule1", 600}, {"LevelRule1Con1", 7}, {"LevelRule1Con2", 25},
        {"LevelRule2", 600}, {"LevelRule2Con1", 0}, {"LevelRule2Con2", 0}, {"LevelRule", 600},
        {"LevelRule3", 600}, {"LevelRule3Con1", 2010}, {"LevelRule4", -1}, {"LevelRule4Con1", 0},
        {"LevelTime", 120},
        {"LevelPositionX", cell * (width - 1) / 2}, {"LevelPositionZ", cell * (depth - 1) / 2},
        {"LevelScaleX", cell * width}, {"LevelScaleZ", cell * depth},
    };
    // clang-format on
}

std::string LevelRow(const std::map<std::string, double>& members) {
    std::string row = R"({"LevelTaskDes_Cn": "收集万寿菊", "LevelTaskDes_En": "Gather marigolds")";
    // Each number can bring its own comma because the row already opens with the two texts.
    for (const auto& [name, value] : members) row += fmt::format(R"(, "{}": {})", name, value);
    return row + "}";
}

}  // namespace

void DungeonTest::PrepareContent() {
    std::map<std::string, double> members = level;
    // merge leaves keys that are already there, so a value the test set in `level` wins over the
    // quiet one. The width is taken from the first line, so `map` must not be empty.
    members.merge(QuietLevel(std::ssize(map.front()), std::ssize(map)));
    Override("tables/levelconfig.json", "[" + LevelRow(members) + "]");
    Override("tables/roleconfig.json", kRoles);
    Override("tables/oreconfig.json",
             fmt::format("[{}, {}, {}, {}]", OreRow(1011, 1, 20, 0, 0), OreRow(1012, 2, 30, 3, 0),
                         OreRow(1013, 3, 40, 0, 2), OreRow(1014, 2, 60, 0, 0)));
    Override("maps/level_1010.map",
             fmt::format("use Common\nores 1010\nF = ore +1 item 204\ngrid\n{}\n", fmt::join(map, "\n")));
}

void DungeonTest::Enter(const std::vector<int>& startProps) {
    if (!GameManager::Procedure) {
        PrepareContent();
        Launch();
    }
    GameManager::Procedure->ChangeProcedure<ProcedureBattle>({startProps});
    RunFrames();
}

void DungeonTest::Land(const std::vector<int>& startProps) {
    Enter(startProps);
    AwaitLanding();
}

void DungeonTest::BeginDropIn() {
    PanelManager::Close<LevelTaskPop>();
    Avatar().FallMap();
    TimeBlow::Instance->Init();
}

void DungeonTest::AwaitLanding() {
    BeginDropIn();
    // A failed assertion leaves only this function. The calling test carries on.
    ASSERT_TRUE(RunUntil([] { return Avatar().isStart; }));
}

void DungeonTest::PlaceAvatar(const Vec3& position) {
    Avatar().Object().GetInParents<CharacterMotor>()->SetTransientPosition(position);
}

Vec3 DungeonTest::CellAt(int x, int z) {
    return Vec3(x, 0, z) * MapCreate::kCellSize;
}

Ore DungeonTest::OreAt(int x, int z) {
    for (const auto& [id, ore] : OreManager::Instance->oreDic) {
        // The exact comparison works because small multiples of the cell size, 1.5, have no
        // rounding error in a float. The cracked model is found the same way, as it stands in the
        // same place.
        if (ore.oreGo->Position() == CellAt(x, z)) return ore;
    }
    return {};
}
