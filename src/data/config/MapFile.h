#pragma once

#include <string>
#include <vector>

namespace engine {
struct Source;
}

/// A level's map as a person draws it: a legend and a grid of characters (docs/content/maps.md).
class MapFile {
public:
    struct Cell {
        int row = 0, column = 0;  // along x and along z
        int oreId = 0, itemId = 0, monsterId = 0;
        bool canBorn = false;
        int fileLine = 0, fileColumn = 0;
    };

    /// Throws ContentError, which names the file, the line and the column.
    explicit MapFile(const engine::Source& source);

    /// From the near line of the grid to the far one.
    const std::vector<Cell>& Cells() const { return cells_; }
    /// "maps/level_1010.map:12:7"
    std::string PlaceOf(const Cell& cell) const;
    /// The array of cells that the game reads.
    std::string ToJson() const;

private:
    std::string file_;
    std::vector<Cell> cells_;
};
