#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/GameTest.h"
#include "dungeon/map/OreManager.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/state/Dunegno.h"
#include "support/WorldTest.h"

/// A test in a small, quiet level of the real game, with round numbers of its own.
///
/// The miner has 100 life, runs 6 units a second, swings every half second for 10 and bursts at 90
/// energy. Rock (#) has 20 life; gold ($) 30, for 3 coins; diamond (*) 40, for 2 gems; and hard rock (@)
/// is a gold ore that holds nothing. Each cracks at half its life.
class DungeonTest : public GameTest {
protected:
    static constexpr int kLevelId = 1010;

    /// Launches the game if need be and starts a run; returns once the scene has started.
    void Enter(const std::vector<int>& startProps = {});
    /// Enters, and runs until the miner has landed.
    void Land(const std::vector<int>& startProps = {});
    /// Runs a scene that has just started until the miner has landed.
    void AwaitLanding();
    /// Starts the run as the banner would, without its wait.
    void BeginDropIn();
    /// Puts `map` and `level` into the content. Enter does it before it launches.
    void PrepareContent();

    static PlayerMove& Avatar() { return *PlayerMove::Instance; }
    static PlayerProperty& Stats() { return *Avatar().playerProperty; }
    static Dunegno& Level() { return *Dunegno::OfScene; }
    static engine::Vec3 AvatarPosition() { return Avatar().Object().Position(); }
    /// Moves the landed miner there at once.
    static void PlaceAvatar(const engine::Vec3& position);

    /// The centre of a cell, counted from the map's bottom left.
    static engine::Vec3 CellAt(int x, int z);
    /// The live ore of that cell, or no ore.
    static Ore OreAt(int x, int z);

    // What the next launch plays. The map's lines follow the legend Common.legend, and F is a marigold
    // under rock. The landing bombs clear up to four cells around the start.
    std::vector<std::string> map = {
        "...............",  // z = 9
        ".#.$.*.@.F.B.##",  // z = 8
        "...............", "...............", "...............", "...............", "...............",
        ".......S.......",  // z = 2
        "...............", "...............",
    };
    /// Members of the level's row, by their names in the table, that differ from a level in which nothing
    /// happens: no waves, no rocks and no boss for ten minutes. It asks for two marigolds.
    std::map<std::string, double> level;
};
