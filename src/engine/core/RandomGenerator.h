#pragma once

#include <cstdint>

#include "engine/core/Maths.h"

namespace engine {

/// Seeded random numbers that are the same with every compiler and standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed) : state_(seed) {}

    uint64_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to but not including `end`; `min` when there is no such number.
    int Range(int min, int end);
    Vec3 InsideUnitSphere();

private:
    uint64_t state_;
};

}  // namespace engine
