#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

/// How a surface is cut into square tiles, which are numbered row by row.
struct NavGrid {
    static constexpr float kCellSize = 0.25f;
    static constexpr int kTileCells = 32;
    static constexpr float kTileSize = kTileCells * kCellSize;
    /// A tile looks this many cells into its neighbours, to find the ways there.
    static constexpr int kBorderCells = 2;

    Vec3 origin{0};  // the lowest corner, at the height of the surface
    int columns = 0, rows = 0;

    int TileCount() const { return columns * rows; }
};

/// A rectangle on the surface that carries it or blocks it.
struct Footprint {
    bool blocks = false;  // first, so that floors sort before obstacles
    float x = 0, z = 0;
    float halfWidth = 0, halfDepth = 0;
    float rightX = 1, rightZ = 0;  // the direction of its width

    bool Covers(float pointX, float pointZ) const;
    Extent Bounds() const;
    auto operator<=>(const Footprint&) const = default;
};

/// One tile's polygons in Detour's form; no bytes when nothing in it is walkable.
struct NavTile {
    int index = 0;
    std::vector<uint8_t> bytes;
};

/// Takes the footprints in sorted order, and leaves out what lies beyond `limits`.
NavTile BakeTile(const NavGrid& grid, int index, const std::vector<Footprint>& footprints,
                 const Extent& limits);

}  // namespace engine
