/*
 * Paints a square of irregular stones, half buried in drifts of dust, and shrinks it step by step
 * into mipmaps. Three grids of random cells feed it: one gives the slabs, one the grain of the
 * dust and one the places where dust covers the slabs. Lookups in the grids wrap round, so
 * opposite edges of the picture match. Channels are signed while they are worked out and become
 * bytes only at the end.
 */
#include "engine/render/GroundPattern.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RandomGenerator.h"

namespace engine {
namespace {

constexpr int kPixels = 512;
constexpr uint64_t kSeed = 11;

/// Random values on a square grid that wraps round.
template <class Cell>
class Tiling {
public:
    Tiling(int width, RandomGenerator& random) : width_(width) {
        for (int i = 0; i < width * width; ++i) cells_.emplace_back(random);
    }

    /// From the pattern's own square, 0 to 1, to cells.
    Vec2 ToCells(Vec2 point) const { return point * static_cast<float>(width_); }
    const Cell& At(glm::ivec2 cell) const {
        // Adding the width first keeps the remainder from going negative. In a grid 9 wide, cell
        // -1 becomes 8 and cell 9 becomes 0.
        return cells_[(cell.y + width_) % width_ * width_ + (cell.x + width_) % width_];
    }

private:
    int width_;
    std::vector<Cell> cells_;
};

struct Stone {
    explicit Stone(RandomGenerator& random)
        : site{random.Range(0.1f, 0.9f), random.Range(0.1f, 0.9f)},
          look(random.InsideUnitSphere(), random.Range(-1.0f, 1.0f)) {}

    Vec2 site;
    Vec4 look;  // as the pattern's channels, from -1 to 1
};

/// The stone under a point, and the way to its nearest edge.
struct Footing {
    Vec4 look;
    Vec2 outwards;
    float toEdge;  // in cells
};

// Finds the nearest site among the point's own cell and its eight neighbours, then the nearest
// border with another site. The positions use the unwrapped cell and only the lookup wraps, so
// distances stay right across the seam.
Footing FindFooting(const Tiling<Stone>& stones, Vec2 point) {
    const Vec2 place = stones.ToCells(point);
    std::array<Vec2, 9> toSites;
    const auto cellOf = [&](int i) { return glm::ivec2(place) + glm::ivec2(i % 3 - 1, i / 3 - 1); };
    int own = 0;
    for (int i = 0; i < 9; ++i) {
        toSites[i] = Vec2(cellOf(i)) + stones.At(cellOf(i)).site - place;
        if (glm::dot(toSites[i], toSites[i]) < glm::dot(toSites[own], toSites[own])) own = i;
    }
    Footing footing{stones.At(cellOf(own)).look, Vec2(0), 1};
    for (int i = 0; i < 9; ++i) {
        if (i == own) continue;
        // Never the normal of a zero vector: sites keep 0.1 away from the sides of their cells, so
        // two of them are at least 0.2 apart.
        const Vec2 outwards = glm::normalize(toSites[i] - toSites[own]);
        // The border lies halfway between two sites, so this projects their midpoint, as seen from
        // the point, onto the line between them. With the own site at -0.2 and the other at 0.6
        // along that line, the edge is 0.2 away.
        const float toEdge = glm::dot(toSites[i] + toSites[own], outwards) / 2;
        if (toEdge < footing.toEdge) footing = {footing.look, outwards, toEdge};
    }
    return footing;
}

/// A smooth rise and fall, from -1 to 1, over the stones' brightnesses.
float Drift(const Tiling<Stone>& stones, Vec2 point) {
    const Vec2 place = stones.ToCells(point), t = glm::smoothstep(0.0f, 1.0f, glm::fract(place));
    const auto value = [&](int x, int y) { return stones.At(glm::ivec2(place) + glm::ivec2(x, y)).look.w; };
    return glm::mix(glm::mix(value(0, 0), value(1, 0), t.x), glm::mix(value(0, 1), value(1, 1), t.x), t.y);
}

/// Stones with bevelled edges and dark joints, as the pattern's channels.
Vec4 Pave(const Tiling<Stone>& stones, Vec2 point, float jointWidth) {
    const Vec4 kVariety(0.07f, 0.07f, 0.05f, 0.25f);
    constexpr float kBevelWidth = 0.07f, kBevelSlope = 0.17f, kJointShade = 0.13f, kSoftness = 0.025f;
    const Footing footing = FindFooting(stones, point);
    // Both widths are measured in cells from the edge. For a joint of 0.022, the stone is fully
    // there from 0.047 inwards, and its bevel fades out between 0.067 and 0.117.
    const float onStone = glm::smoothstep(jointWidth - kSoftness, jointWidth + kSoftness, footing.toEdge);
    const float onBevel =
        1 - glm::smoothstep(-kSoftness, kSoftness, footing.toEdge - jointWidth - kBevelWidth);
    const Vec4 stone = footing.look * kVariety + Vec4(footing.outwards * onBevel * kBevelSlope, 0, 0);
    return glm::mix(Vec4(0, 0, -kJointShade, -0.2f), stone, onStone);
}

Bitmap PaveAll() {
    RandomGenerator random(kSeed);
    const Tiling<Stone> slabs(9, random), grit(41, random), sand(5, random);
    Bitmap picture(kPixels, kPixels);
    for (int y = 0; y < kPixels; ++y) {
        for (int x = 0; x < kPixels; ++x) {
            const Vec2 point = Vec2(x, y) / static_cast<float>(kPixels);
            // Drifts of sand bury the slabs here and there, so that they do not read as a laid floor.
            const float buried = glm::smoothstep(-0.35f, 0.6f, Drift(sand, point)) * 0.85f;
            const Vec4 dust(0, 0, Drift(grit, point) * 0.018f - 0.02f, 0.12f);
            // The half moves the signed channels into the range of a byte, and the ground shader
            // takes it off again. Since buried stops at 0.85, a trace of the slabs shows through
            // the deepest dust.
            const Vec4 look = glm::mix(Pave(slabs, point, 0.022f), dust, buried) + 0.5f;
            for (int i = 0; i < 4; ++i) picture.At(x, y)[i] = static_cast<uint8_t>(Clamp01(look[i]) * 255);
        }
    }
    return picture;
}

Bitmap Halve(const Bitmap& whole) {
    Bitmap half(whole.width / 2, whole.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int i = 0; i < 4; ++i) {
                const auto at = [&](int dx, int dy) { return whole.At(2 * x + dx, 2 * y + dy)[i]; };
                // The 2 rounds to the nearest value instead of down: 1, 2, 2 and 2 give 9 / 4,
                // hence 2. Without it each level would come out a little darker than the last.
                half.At(x, y)[i] = static_cast<uint8_t>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

std::vector<Bitmap> MakeGroundPattern() {
    std::vector<Bitmap> mipmaps;
    mipmaps.push_back(PaveAll());
    while (mipmaps.back().width > 1) mipmaps.push_back(Halve(mipmaps.back()));
    return mipmaps;
}

}  // namespace engine
