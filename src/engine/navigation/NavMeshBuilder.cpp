/*
 * Turns colliders into footprints, deals them out to tiles and bakes the tiles whose footprints
 * have changed. The constructor fixes the grid, and the mesh given to Work must be made from that
 * same grid. Survey queues the tiles that differ from the last survey. Work then bakes one a call,
 * and the call after the last hands them over together, so the mesh does not show a half-finished
 * change.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/navigation/NavMesh.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kLevelSlack = 0.25f;  // a top this near the surface's height is floor
constexpr float kHeadroom = 1;        // what hangs higher does not block
constexpr float kFarthest = 1e5f;

// A shape within about 2.6 degrees of upright keeps its own direction; one tilted further, or
// upside down, gets the rectangle of its bounds, which can cover more than the shape does.
Footprint FootprintOf(const ColliderIndex::Placement& placement) {
    constexpr float kUpright = 0.999f;
    const Shape& shape = placement.shape;
    const bool upright = shape.axes[1].y > kUpright;
    const Vec3 half = upright ? shape.halfSize + shape.radius : placement.bounds.max - shape.center;
    const Vec3 right = upright ? shape.axes[0] : kRight;
    return {false, shape.center.x, shape.center.z, half.x, half.z, right.x, right.z};
}

}  // namespace

NavMeshBuilder::NavMeshBuilder(float height, Layers layers, float clearance,
                               const std::optional<Extent>& limits)
    : layers_(std::move(layers)),
      clearance_(clearance),
      limits_(limits.value_or(Extent().Grown(kFarthest))),
      grid_{.origin = kUp * height} {
    // FindFootprints reads these heights and the origin's, so they must be set before it is
    // called. At height 2, colliders that reach into 1.75 to 3 count.
    limits_.min.y = height - kLevelSlack;
    limits_.max.y = height + kHeadroom;

    // Starts inside out, so that the first floor sets both ends. With no floor at all, the lower
    // bound of 1 below still leaves one tile.
    Extent floors{limits_.max, limits_.min};
    for (const Footprint& footprint : FindFootprints()) {
        if (footprint.blocks) continue;
        floors.min = glm::min(floors.min, glm::max(footprint.Bounds().min, limits_.min));
        floors.max = glm::max(floors.max, glm::min(footprint.Bounds().max, limits_.max));
    }
    // A floor from -3.1 to 20 starts at -3.25 and takes ceil(23.25 / 8) = 3 tiles.
    const Vec3 corner = glm::floor(floors.min / NavGrid::kCellSize) * NavGrid::kCellSize;
    const Vec3 tiles = glm::max(glm::ceil((floors.max - corner) / NavGrid::kTileSize), 1.0f);
    if (!(tiles.x * tiles.z <= NavMesh::kMostTiles)) {
        throw std::runtime_error("the floor is too large for a navigation surface");
    }
    grid_ = {{corner.x, height, corner.z}, static_cast<int>(tiles.x), static_cast<int>(tiles.z)};
    footprints_.resize(grid_.TileCount());
}

std::vector<Footprint> NavMeshBuilder::FindFootprints() const {
    ColliderIndex::Found found;
    World::Get<ColliderIndex>().Search(limits_.Grown(clearance_), layers_, found);
    std::vector<Footprint> footprints;
    footprints.reserve(found.size());
    for (const auto* placement : found) {
        const Extent& bounds = placement->bounds;
        if (placement->collider->isTrigger || bounds.max.y < limits_.min.y || bounds.min.y > limits_.max.y)
            continue;
        Footprint& footprint = footprints.emplace_back(FootprintOf(*placement));
        // What rises higher blocks. It is widened by the clearance, so that agents can be treated
        // as points: a half width of 0.5 with a clearance of 0.4 blocks 0.9 to each side.
        if (bounds.max.y <= grid_.origin.y + kLevelSlack) continue;
        footprint.blocks = true;
        footprint.halfWidth += clearance_;
        footprint.halfDepth += clearance_;
    }
    return footprints;
}

void NavMeshBuilder::Survey() {
    std::vector<std::vector<Footprint>> footprints(grid_.TileCount());
    for (size_t tile = 0; tile < footprints.size(); ++tile)
        footprints[tile].reserve(footprints_[tile].size());
    const Vec3 lastTile(grid_.columns - 1, 0, grid_.rows - 1);
    const auto tileAt = [&](const Vec3& point) {
        return glm::ivec3(glm::clamp((point - grid_.origin) / NavGrid::kTileSize, Vec3(0), lastTile));
    };
    for (const Footprint& footprint : FindFootprints()) {
        // BakeTile looks 2 cells, half a unit, beyond its tile, so footprints that near are dealt
        // to it too: one that begins 8.3 from the origin also counts for the tile that ends at 8.
        const Extent bounds = footprint.Bounds().Grown(NavGrid::kBorderCells * NavGrid::kCellSize);
        const glm::ivec3 first = tileAt(bounds.min), last = tileAt(bounds.max);
        for (int row = first.z; row <= last.z; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                footprints[row * grid_.columns + column].push_back(footprint);
            }
        }
    }
    for (int tile = 0; tile < grid_.TileCount(); ++tile) {
        // A different order of search results must not pass for a change, and BakeTile needs the
        // floors first.
        std::ranges::sort(footprints[tile]);
        // A tile that is baked but not yet handed over can be queued again; its later result comes
        // later in `baked_` and so wins in Replace.
        if (footprints[tile] != footprints_[tile] && std::ranges::count(unbaked_, tile) == 0) {
            unbaked_.push_back(tile);
        }
    }
    footprints_ = std::move(footprints);
}

void NavMeshBuilder::Work(NavMesh& mesh) {
    if (unbaked_.empty()) return mesh.Replace(std::exchange(baked_, {}));
    const int tile = unbaked_.back();
    unbaked_.pop_back();
    baked_.push_back(BakeTile(grid_, tile, footprints_[tile], limits_));
}

}  // namespace engine
