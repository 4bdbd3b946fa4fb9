#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/ui/Geometry.h"

namespace engine {

/// Finds room for pictures on one square texture, in shelves.
class Atlas {
public:
    /// Pixels to copy into the texture.
    struct Patch {
        int x, y;
        Bitmap bitmap;
        /// The texture coordinates of the picture's bottom-left and top-right corners.
        Area picture;
    };

    explicit Atlas(int side) : side_(side) {}

    int Side() const { return side_; }
    /// None when there is no room left.
    std::optional<Patch> Add(const Bitmap& bitmap);
    void Clear() { shelves_.clear(); }

private:
    struct Shelf {
        int y, height, used;
    };

    Shelf* FindShelf(int width, int height);

    int side_;
    std::vector<Shelf> shelves_;
};

}  // namespace engine
