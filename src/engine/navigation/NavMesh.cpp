/*
 * Keeps the walkable polygons in a tiled Detour mesh and, beside it, in flat arrays that searches
 * can index by plain numbers. Replace swaps the tiles in Detour first, then lists polygons,
 * portals and islands in that order, as portals need the polygon numbers and islands are flooded
 * through the portals. The queries turn those numbers into Detour's references and leave the
 * geometry to Detour. A Replace may renumber everything, so a number or a Spot holds only while
 * Version() stays the same.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <limits>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Detour packs tile, polygon and salt into one 32-bit reference, and its init refuses less than 10
// bits of salt. NavMesh::kMostTiles takes 12 bits and 1024 polygons take 10, which leaves just 10,
// so neither limit can be doubled.
constexpr int kMostPolygonsInTile = 1024;
constexpr int kSearchNodes = 64;  // Detour's own searches are not used
const Vec3 kNearby(0.5f);         // a first guess from here spares measuring most polygons
const dtQueryFilter kEverything;

void Check(dtStatus status) {
    if (dtStatusFailed(status)) throw std::runtime_error("the navigation mesh cannot be put together");
}

// Wraps around, so that an edge's end can be asked for as edge + 1: with 4 corners, edge 3 runs
// from corner 3 to corner 0.
Vec3 Vertex(const dtMeshTile& tile, const dtPoly& polygon, int index) {
    const float* vertex = &tile.verts[3 * polygon.verts[index % polygon.vertCount]];
    return {vertex[0], vertex[1], vertex[2]};
}

}  // namespace

NavMesh::NavMesh(const NavGrid& grid)
    : grid_(grid),
      tileBytes_(grid.TileCount()),
      mesh_(std::make_unique<dtNavMesh>()),
      query_(std::make_unique<dtNavMeshQuery>()) {
    const dtNavMeshParams params{.orig = {grid.origin.x, grid.origin.y, grid.origin.z},
                                 .tileWidth = NavGrid::kTileSize,
                                 .tileHeight = NavGrid::kTileSize,
                                 .maxTiles = grid.TileCount(),
                                 .maxPolys = kMostPolygonsInTile};
    Check(mesh_->init(&params));
    Check(query_->init(mesh_.get(), kSearchNodes));
}

NavMesh::~NavMesh() = default;

void NavMesh::Replace(std::vector<NavTile> tiles) {
    for (NavTile& tile : tiles) {
        const dtTileRef old = mesh_->getTileRefAt(tile.index % grid_.columns, tile.index / grid_.columns, 0);
        // The old tile has to go before its bytes are overwritten below, since Detour reads them
        // to unlink the neighbours.
        if (old) Check(mesh_->removeTile(old, nullptr, nullptr));
        std::vector<uint8_t>& bytes = tileBytes_[tile.index] = std::move(tile.bytes);
        // Detour neither copies nor frees these bytes, and writes its links into them, so they
        // must stay in place until the tile is removed.
        if (!bytes.empty())
            Check(mesh_->addTile(bytes.data(), static_cast<int>(bytes.size()), 0, 0, nullptr));
    }
    ++version_;
    ListPolygons();
    portals_.clear();
    for (Polygon& polygon : polygons_) ListPortals(polygon);
    FindIslands();
}

// Empty slots get a first number too, so that a slot's first number plus the index in its tile
// gives the polygon: slots with 3, 0 and 5 polygons start at 0, 3 and 3.
void NavMesh::ListPolygons() {
    polygons_.clear();
    firstPolygons_.clear();
    for (int slot = 0; slot < mesh_->getMaxTiles(); ++slot) {
        firstPolygons_.push_back(PolygonCount());
        const dtMeshTile& tile = *std::as_const(*mesh_).getTile(slot);
        for (int i = 0; tile.header && i < tile.header->polyCount; ++i) {
            const dtPoly& polygon = tile.polys[i];
            Extent bounds{Vertex(tile, polygon, 0), Vertex(tile, polygon, 0)};
            for (int corner = 1; corner < polygon.vertCount; ++corner) {
                const Vec3 vertex = Vertex(tile, polygon, corner);
                bounds = {glm::min(bounds.min, vertex), glm::max(bounds.max, vertex)};
            }
            polygons_.push_back({mesh_->encodePolyId(tile.salt, slot, i), bounds});
        }
    }
}

void NavMesh::ListPortals(Polygon& polygon) {
    constexpr unsigned char kWithinTile = 0xff;
    constexpr float kWholeEdge = 255;
    const dtMeshTile* tile = nullptr;
    const dtPoly* own = nullptr;
    mesh_->getTileAndPolyByRefUnsafe(polygon.reference, &tile, &own);
    polygon.firstPortal = static_cast<int>(portals_.size());
    for (unsigned i = own->firstLink; i != DT_NULL_LINK; i = tile->links[i].next) {
        const dtLink& link = tile->links[i];
        const Vec3 start = Vertex(*tile, *own, link.edge), end = Vertex(*tile, *own, link.edge + 1);
        // Within a tile Detour leaves bmin and bmax at 0, which would shrink the portal to a
        // point. Across a tile border they bound the shared stretch in 255ths of the edge: 0 and
        // 51 mean its first fifth.
        const bool whole = link.side == kWithinTile;
        portals_.push_back({firstPolygons_[mesh_->decodePolyIdTile(link.ref)] +
                                static_cast<int>(mesh_->decodePolyIdPoly(link.ref)),
                            whole ? start : glm::mix(start, end, link.bmin / kWholeEdge),
                            whole ? end : glm::mix(start, end, link.bmax / kWholeEdge)});
        ++polygon.portalCount;
    }
}

// An island bears the number of its lowest polygon: with 0 and 2 joined and 1 apart, the islands
// are 0, 1, 0. Claiming a polygon before it is pushed keeps it from entering `open` twice.
void NavMesh::FindIslands() {
    std::vector<int> open;
    for (int first = 0; first < PolygonCount(); ++first) {
        const auto claim = [&](int polygon) {
            if (polygons_[polygon].island != kAnyIsland) return;
            polygons_[polygon].island = first;
            open.push_back(polygon);
        };
        claim(first);
        while (!open.empty()) {
            const int polygon = open.back();
            open.pop_back();
            for (const Portal& portal : PortalsOf(polygon)) claim(portal.to);
        }
    }
}

std::span<const NavMesh::Portal> NavMesh::PortalsOf(int polygon) const {
    return std::span(portals_).subspan(polygons_[polygon].firstPortal, polygons_[polygon].portalCount);
}

std::optional<int> NavMesh::PolygonAt(uint32_t reference) const {
    // Removing a tile changes its slot's salt, which makes old references fail here. 0 fails as
    // well, so Nearest can pass on a guess that found nothing.
    if (!mesh_->isValidPolyRef(reference)) return std::nullopt;
    return firstPolygons_[mesh_->decodePolyIdTile(reference)] + mesh_->decodePolyIdPoly(reference);
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point, int island) const {
    point.y = Height();
    std::optional<Spot> best;
    float bestSquared = std::numeric_limits<float>::infinity();
    const auto consider = [&](int index) {
        const Polygon& polygon = polygons_[index];
        if (island != kAnyIsland && polygon.island != island) return;
        // The bounds are never farther away than the polygon inside them, so this skips Detour's
        // costlier measuring without losing a nearer polygon.
        if (!(LengthSquared(glm::clamp(point, polygon.bounds.min, polygon.bounds.max) - point) < bestSquared))
            return;
        Vec3 nearest;
        // Detour gives back the point itself when it is inside the polygon; the distance is then 0
        // and the loop below ends.
        query_->closestPointOnPolyBoundary(polygon.reference, &point.x, &nearest.x);
        if (LengthSquared(nearest - point) >= bestSquared) return;
        bestSquared = LengthSquared(nearest - point);
        best = Spot{index, nearest};
    };

    dtPolyRef guess = 0;
    query_->findNearestPoly(&point.x, &kNearby.x, &kEverything, &guess, nullptr);
    if (const auto polygon = PolygonAt(guess)) consider(*polygon);
    for (int i = 0; i < PolygonCount() && bestSquared > 0; ++i) consider(i);
    return best;
}

bool NavMesh::IsInSight(const Spot& from, const Vec3& to) const {
    constexpr float kAllTheWay = 0.999f;  // a point on an edge is in sight
    dtRaycastHit hit{};
    // When the ray meets no wall, Detour sets t to a huge value, otherwise to the fraction of the
    // way at which it was stopped.
    query_->raycast(polygons_[from.polygon].reference, &from.point.x, &to.x, &kEverything, 0, &hit);
    return hit.t > kAllTheWay;
}

std::vector<Vec3> NavMesh::Corners(const Vec3& from, const Vec3& to, const std::vector<int>& chain,
                                   int most) const {
    std::vector<dtPolyRef> references;
    references.reserve(chain.size());
    for (int polygon : chain) references.push_back(polygons_[polygon].reference);
    // One place more than asked for, as Detour puts the start first; it is erased below. When `to`
    // coincides with `from`, Detour merges the two and the result is empty.
    std::vector<Vec3> corners(most + 1);
    int count = 0;
    query_->findStraightPath(&from.x, &to.x, references.data(), static_cast<int>(references.size()),
                             &corners[0].x, nullptr, nullptr, &count, most + 1);
    corners.resize(count);
    if (count > 0) corners.erase(corners.begin());
    return corners;
}

}  // namespace engine
