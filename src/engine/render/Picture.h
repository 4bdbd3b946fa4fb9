#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Maths.h"

namespace engine {

/// Pixels in memory, in rows from the top down.
struct Picture {
    using Pixel = std::array<uint8_t, 4>;  // red, green, blue, alpha

    explicit Picture(glm::ivec2 extent) : size(extent), pixels(size_t(extent.x) * extent.y) {}

    Pixel& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }

    /// Throws an error that names the file.
    void SavePng(const std::string& path) const;

    glm::ivec2 size;
    std::vector<Pixel> pixels;
};

}  // namespace engine
