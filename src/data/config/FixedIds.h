#pragma once

#include <array>

// What the rules of a run take for granted in the tables and the maps, and of which `pack` checks the ids.

/// Rows of the Monster table that the code spawns.
struct MonsterIds {
    static constexpr int kSmallOoze = 1005;  // what a big ooze splits into
    static constexpr int kMinion = 1010;     // summoned by a boss
    static constexpr int kBigOoze = 1060;
    static constexpr std::array kWaves{kMinion, 1020, 1030, 1040, 1050, kBigOoze};
};

/// The row of the Weapon table that every run starts with.
inline constexpr int kWeaponId = 101;

/// As the time of a level's rule: it is switched off.
inline constexpr int kNever = -1;

/// The values of OreType that spill pickups.
inline constexpr int kGoldOre = 2, kDiamondOre = 3;

/// As a WeaponRewardType: the stat rises by Value1, not by a percentage.
inline constexpr int kFlatRewardType = 1;

/// Over the mining speed, the seconds between swings.
inline constexpr float kSwingWork = 6;

/// Units a second for each point of MonsterMove.
inline constexpr float kSpeedPerMove = 0.1f;

/// The cells of a level's map.
struct MapGrid {
    static constexpr float kCellSize = 1.5f;
    static constexpr int kEmptyCell = 99;  // as OreId: nothing is built here
};
