/*
 * Advances one 64-bit state and derives every number from it, so the results depend on the seed
 * and on the order of calls.
 */
#include "engine/core/RandomGenerator.h"

namespace engine {

// SplitMix64: neighbouring seeds give unrelated sequences.
uint64_t RandomGenerator::Next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

float RandomGenerator::Value() {
    constexpr int kBits = 24;  // what a float holds exactly
    // Dividing by 16777215, the largest 24-bit number, lets the result reach 1.
    return static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
}

int RandomGenerator::Range(int min, int end) {
    if (end <= min) return min;
    // Widened first, since the distance between two ints can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{end} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

Vec3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        // Braces fix the order of the draws as x, y, z; function arguments would leave it to the
        // compiler.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (LengthSquared(point) <= 1) return point;
    }
}

}  // namespace engine
