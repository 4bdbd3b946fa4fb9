/*
 * Turns a rectangle with its picture and colour into triangles of the current batch. Draw first
 * moves the edges to whole pixels where the canvas allows it, and Emit then builds a polygon,
 * applies the caller's cuts in layout coordinates, maps it to the screen and clips it there.
 * Positions and picture coordinates are cut together, so a clipped picture is cropped, not
 * squeezed.
 */
#include <algorithm>
#include <array>

#include "engine/ui/Painter.h"

namespace engine {

namespace {

/// A convex part of a picture.
struct Polygon {
    struct Corner {
        Vec2 position, uv;
    };

    // Throws when the array is full. Four corners and six cuts make ten at most, so further cuts
    // need a larger array.
    void Add(const Corner& corner) { corners.at(count++) = corner; }

    // Keeps the side that the normal points to. An edge from 3 inside to 1 outside gets a new
    // corner at t = 3 / (3 + 1) = 0.75.
    void Apply(const Cut& cut) {
        Polygon kept;
        for (size_t i = 0; i < count; ++i) {
            const Corner &from = corners[i], &to = corners[(i + 1) % count];
            const float before = glm::dot(from.position - cut.point, cut.normal);
            const float after = glm::dot(to.position - cut.point, cut.normal);
            if (before >= 0) kept.Add(from);
            // A corner exactly on the line gives a product of 0; it was kept above and must not be
            // added twice.
            if (!(before * after < 0)) continue;
            const float t = before / (before - after);
            kept.Add({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t)});
        }
        *this = kept;
    }

    // Each cut adds one corner at most: four for the clip and two for a fill.
    std::array<Corner, 12> corners;
    size_t count = 0;
};

Color Greyed(const Color& color) {
    const float brightness = (color.r + color.g + color.b) / 3;
    return {brightness, brightness, brightness, color.a};
}

Bitmap::Pixel Premultiplied(const Color& color) {
    const float alpha = Clamp01(color.a);
    const auto weigh = [&](float channel) {
        // Rounds to the nearest step: a full channel at alpha 0.5 gives 127.5 + 0.5 = 128.
        // Weighing 1 yields the alpha itself.
        return static_cast<uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f);
    };
    return {weigh(color.r), weigh(color.g), weigh(color.b), weigh(1)};
}

}  // namespace

// Compares exactly, so any roll or extra scale turns snapping off.
bool Painter::Snaps() const {
    const Affine& toScreen = state_.toScreen;
    return space_ == CanvasSpace::Screen && toScreen.x == Vec2(screenScale_, 0) &&
           toScreen.y == Vec2(0, screenScale_);
}

void Painter::Draw(const Area& area, const Area& picture, const Color& color, std::span<const Cut> cuts) {
    const auto snap = [&](Vec2 point) {
        // Rounds on the screen and maps back, so that Emit lands on the whole pixel again. With
        // scale 2 and origin 0.5, 10.3 goes to 21.1, then 21, and back to 10.25.
        return (glm::round(state_.toScreen(point)) - state_.toScreen.origin) / screenScale_;
    };
    // A hairline would vanish if both its edges went to the same pixel.
    const Area snapped = Snaps() ? Area{snap(area.min), snap(area.max)} : area;
    Emit(state_.toScreen, snapped.IsEmpty() && picture == plain_ ? area : snapped, picture, color, cuts);
}

void Painter::Emit(const Affine& toScreen, const Area& area, const Area& picture, const Color& color,
                   std::span<const Cut> cuts) {
    // The tint comes after the greying and so keeps its hue.
    const Bitmap::Pixel ink = Premultiplied((state_.grey ? Greyed(color) : color) * state_.tint);
    const Area bounds = toScreen.Bounds(area), shown = bounds.Within(state_.clip);
    if (ink[3] == 0 || area.IsEmpty() || shown.IsEmpty()) return;

    Polygon polygon;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        polygon.Add({area.At(corner), picture.At(corner)});
    }
    for (const Cut& cut : cuts) polygon.Apply(cut);
    for (size_t i = 0; i < polygon.count; ++i)
        polygon.corners[i].position = toScreen(polygon.corners[i].position);
    // The clip is in screen coordinates, hence after the mapping; a shape wholly inside it skips
    // these cuts.
    if (shown != bounds) {
        const auto& [min, max] = state_.clip;
        for (const Cut& cut : {Cut{min, {1, 0}}, Cut{min, {0, 1}}, Cut{max, {-1, 0}}, Cut{max, {0, -1}}}) {
            polygon.Apply(cut);
        }
    }

    std::vector<Vertex>& vertices = batches_.back().vertices;
    // A fan around corner 0, which works because the polygon is convex: four corners give 0-1-2
    // and 0-2-3, fewer than three give nothing.
    for (size_t last = 2; last < polygon.count; ++last) {
        for (const size_t i : {size_t{0}, last - 1, last}) {
            vertices.push_back(
                {polygon.corners[i].position, polygon.corners[i].uv, ink, state_.grey ? 1.0f : 0.0f});
        }
    }
}

}  // namespace engine
