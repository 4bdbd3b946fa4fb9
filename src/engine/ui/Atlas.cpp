/*
 * Packs bitmaps left to right on shelves stacked down a square texture. Add picks or opens a
 * shelf, claims width on it, and returns the rimmed pixels together with the texture coordinates
 * of the picture inside the rim.
 */
#include "engine/ui/Atlas.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kShelfStep = 8;  // pixels; pictures of nearly one height share a shelf

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour.
Bitmap WithRim(const Bitmap& bitmap) {
    Bitmap rimmed(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < rimmed.height; ++y) {
        const int row = std::clamp(y - 1, 0, bitmap.height - 1);
        for (int x = 0; x < rimmed.width; ++x) {
            rimmed.At(x, y) = bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), row);
        }
    }
    return rimmed;
}

}  // namespace

// The pointer holds only until another shelf is added, as the vector may move.
Atlas::Shelf* Atlas::FindShelf(int width, int height) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves_) {
        if (shelf.height < height || shelf.used + width > side_) continue;
        if (!lowest || shelf.height < lowest->height) lowest = &shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    // A height of 20 accepts shelves up to 38. Beyond that a new one of 24 is opened, or the tall
    // one is used after all when no space remains below.
    const bool wasteful = !lowest || lowest->height > height * 3 / 2 + kShelfStep;
    if (!wasteful || top + height > side_ || width > side_) return lowest;
    const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    return &shelves_.emplace_back(Shelf{top, std::min(rounded, side_ - top), 0});
}

std::optional<Atlas::Patch> Atlas::Add(const Bitmap& bitmap) {
    Shelf* shelf = FindShelf(bitmap.width + 2, bitmap.height + 2);
    if (!shelf) return std::nullopt;
    Patch patch{shelf->used, shelf->y, WithRim(bitmap)};
    shelf->used += patch.bitmap.width;
    const Vec2 topLeft(patch.x + 1, patch.y + 1);
    const float side = static_cast<float>(side_);
    // Rows run downwards, so the bottom-left corner has the larger y.
    patch.picture = {(topLeft + Vec2(0, bitmap.height)) / side, (topLeft + Vec2(bitmap.width, 0)) / side};
    return patch;
}

}  // namespace engine
