#pragma once

#include <memory>
#include <vector>

#include "engine/core/Maths.h"

/// What Detour and Bullet alone need for the running dungeon's monsters and ores: a crowd step with
/// separation, and an overlap pass. Its agents walk where the game's have walked, so it finds no paths.
class CrowdFloor {
public:
    /// Where the monsters stand, in the order in which they started.
    using Places = std::vector<engine::Vec3>;

    /// Copies the dungeon as it stands.
    CrowdFloor();
    ~CrowdFloor();

    static Places PlacesNow();
    /// Sends the agents towards those places in the next step.
    void Follow(const Places& places);
    void StepCrowd();
    void FindOverlaps();

private:
    struct Detour;
    struct Bullet;

    std::unique_ptr<Detour> detour_;
    std::unique_ptr<Bullet> bullet_;
};
