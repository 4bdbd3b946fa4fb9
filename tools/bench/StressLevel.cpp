/*
 * Makes the stress scene's level in code: a changed level table and map text, along with places on
 * that map. The text and OpenCells both ask CellAt, which depends on nothing but the cell, so they
 * agree. Places are cell numbers times kCellSize.
 */
#include "bench/StressLevel.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "bench/BenchGame.h"
#include "dungeon/map/MapCreate.h"
#include "engine/content/JsonDocument.h"

using namespace engine;

namespace {

// In cells.
constexpr int kSide = 48, kMiddle = 24;
constexpr int kLanePeriod = 9, kLaneWidth = 2;
constexpr int kSquareReach = 3;

constexpr const char* kLevelTable = "tables/levelconfig.json";
constexpr int kFarOff = 3600;  // seconds

// Of Common.legend: what blocks are made of, and the props and hidden monsters among them.
constexpr std::string_view kOres = "#####$$#*#@", kFinds = "FBZKPMVLREhbtco";
constexpr int kCellsToAFind = 37;

bool IsLane(int line) {
    return (line - 1) % kLanePeriod < kLaneWidth;
}

// The order of the tests matters: edge, start, open ground, then finds and ores. Cell (4, 3) has
// index 148 = 4 * 37 and gets kFinds[4], 'P'; its neighbour (5, 3) has 149, which leaves 6 when
// divided by 11, and gets '$'.
char CellAt(int x, int z) {
    if (x == 0 || z == 0 || x == kSide - 1 || z == kSide - 1) return '@';
    if (x == kMiddle && z == kMiddle) return 'S';
    const bool inSquare = std::max(std::abs(x - kMiddle), std::abs(z - kMiddle)) <= kSquareReach;
    if (inSquare || IsLane(x) || IsLane(z)) return '.';
    const int index = z * kSide + x;
    if (index % kCellsToAFind == 0) return kFinds[index / kCellsToAFind % kFinds.size()];
    return kOres[index % kOres.size()];
}

std::string MapText(int flowerId) {
    std::string text = "use Common\nores 1090\nF = ore +1 item " + std::to_string(flowerId) + "\ngrid\n";
    // Rows go from the highest z down, so the last line of the grid is z = 0.
    for (int z = kSide - 1; z >= 0; --z) {
        for (int x = 0; x < kSide; ++x) text += CellAt(x, z);
        text += '\n';
    }
    return text;
}

/// The middle of the crossing of two lanes, counted from the bottom left.
Vec3 Crossing(int column, int row) {
    const float firstLane = (1 + kLaneWidth) / 2.0f;
    return Vec3(firstLane + column * kLanePeriod, 0, firstLane + row * kLanePeriod) * MapCreate::kCellSize;
}

}  // namespace

SourceChanges StressLevel::Sources() {
    Json level = JsonDocument(kLevelTable, ReadFile(BenchGame::ContentFolder() / kLevelTable)).Root().back();
    level["LevelId_Little"] = 1;
    level["LevelMonsterProduceSpeed"] = 0;
    for (const char* time : {"LevelRule1", "LevelRule2", "LevelRule3", "LevelRule4"}) level[time] = kFarOff;
    level["LevelScaleX"] = level["LevelScaleZ"] = MapCreate::kCellSize * kSide;
    // The middle of cells 0 to 47 lies between 23 and 24, hence kSide - 1.
    level["LevelPositionX"] = level["LevelPositionZ"] = MapCreate::kCellSize * (kSide - 1) / 2;
    return {{kLevelTable, Json::array({level}).dump()},
            {"maps/level_" + level["LevelPool"].dump() + ".map", MapText(level["LevelTask"])}};
}

std::vector<Vec3> StressLevel::OpenCells() {
    std::vector<Vec3> cells;
    for (int z = 0; z < kSide; ++z) {
        for (int x = 0; x < kSide; ++x) {
            if (CellAt(x, z) == '.') cells.push_back(Vec3(x, 0, z) * MapCreate::kCellSize);
        }
    }
    return cells;
}

// Neighbouring corners, the last and first included, share a lane, so each leg is a straight 18
// cells.
std::vector<Vec3> StressLevel::Round() {
    return {Crossing(2, 2), Crossing(4, 2), Crossing(4, 4), Crossing(2, 4)};
}
