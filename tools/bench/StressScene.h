#pragma once

#include <climits>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "engine/core/RandomGenerator.h"

/// A run far more crowded than any level: the miner walks his round and fires, with hundreds of monsters
/// after him, diggers at the ores and pickups all over the floor. Nobody dies. Every such scene with the
/// same number of chasers plays the same frames.
class StressScene {
public:
    static constexpr int kUsualChasers = 400;

    /// Returns once the chase is in full swing.
    explicit StressScene(int chasers);

    /// Steers the miner, heals the monsters and replaces the pickups that are gone. Not the game's work.
    void PrepareFrame();
    void RunFrame() { game_.RunFrame(events_); }
    /// Counts what the scene holds, and throws when that is less than it should.
    void CheckFrame();

    /// The least that it has held in any frame, in words. Throws when no volley has been fired.
    std::string Census() const;

private:
    void SpawnMonsters();
    void Steer();
    void Hold(engine::Key key, bool held);
    void ReplacePickups();
    int CountNewBullets();
    engine::Vec3 AnyOpenPoint();

    BenchGame game_;
    int chasers_;
    engine::RandomGenerator random_{1};
    std::vector<engine::Vec3> openCells_, round_;
    std::vector<engine::InputEvent> events_;
    size_t nextCorner_ = 0;
    int restFrames_ = 0;
    int lastBulletId_ = 0;

    int fewestOres_ = INT_MAX, fewestChasers_ = INT_MAX, fewestPickups_ = INT_MAX;
    int volleys_ = 0;
};
