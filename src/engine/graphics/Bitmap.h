#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Pixels in memory, in rows from the top down.
struct Bitmap {
    using Pixel = std::array<uint8_t, 4>;  // red, green, blue, alpha

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace engine
