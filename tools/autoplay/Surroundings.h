#pragma once

#include <optional>
#include <vector>

#include "engine/core/Maths.h"

/// A point on the ground: x and z of the world, which are right and up on the stick.
inline engine::Vec2 OnGround(const engine::Vec3& position) {
    return {position.x, position.z};
}

/// Something to stay away from.
struct Threat {
    engine::Vec2 position;
    float radius;     // within which it hurts
    float harm;       // life
    float speed = 0;  // units a second, towards the miner
};

/// What a player takes in of a run at one glance.
struct Surroundings {
    /// The run must be under way.
    static Surroundings Read();

    int MonstersWithin(float distance) const;

    engine::Vec2 miner{0};
    float speed = 0;  // units a second
    float lifeShare = 1;
    std::vector<engine::Vec2> monsters;  // those in sight
    std::vector<Threat> threats;
    std::optional<engine::Vec2> boss;  // the one that came last
};
