/*
 * Bakes one tile: footprints are painted onto a square of cells, Recast outlines the walkable ones
 * as polygons, and the result is packed into Detour's form. The cells reach beyond the tile on
 * each side and Recast cuts that border off again, so that neighbours meet at the tile's edge.
 * Nothing is kept between calls, but the footprints must come sorted.
 */
#include "engine/navigation/NavTile.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr float kCell = NavGrid::kCellSize;
constexpr int kSide = NavGrid::kTileCells + 2 * NavGrid::kBorderCells;
constexpr int kHeadroomCells = 4;      // Recast asks for it, though nothing hangs over a level surface
constexpr float kOutlineError = 0.9f;  // cells: smooths slanted edges and keeps every square corner
constexpr unsigned short kWalkFlag = 1;

using Mask = std::array<std::array<bool, kSide>, kSide>;  // by z, then x

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("a navigation tile cannot be built");
}

/// Calls `visit(cell, x, z)` for the cells whose centres lie within `extent`.
template <class Visit>
void VisitCells(Mask& mask, const Vec3& corner, const Extent& extent, Visit visit) {
    // For an extent from 0.3 to 1.0 past the corner, first is ceil(1.2 - 0.5) = 1 and end is
    // floor(4 + 0.5) = 4, which visits the centres 0.375 to 0.875. An extent that the limits have
    // turned inside out visits nothing.
    const glm::ivec3 first = glm::clamp(glm::ceil((extent.min - corner) / kCell - 0.5f), 0.0f, 1.0f * kSide);
    const glm::ivec3 end = glm::clamp(glm::floor((extent.max - corner) / kCell + 0.5f), 0.0f, 1.0f * kSide);
    for (int z = first.z; z < end.z; ++z) {
        for (int x = first.x; x < end.x; ++x) {
            visit(mask[z][x], corner.x + (x + 0.5f) * kCell, corner.z + (z + 0.5f) * kCell);
        }
    }
}

Mask FindWalkable(const Vec3& corner, const std::vector<Footprint>& footprints, const Extent& limits) {
    Mask mask{};
    for (const Footprint& footprint : footprints) {
        const Extent bounds = footprint.Bounds();
        const Extent allowed{glm::max(bounds.min, limits.min), glm::min(bounds.max, limits.max)};
        VisitCells(mask, corner, allowed, [&](bool& walkable, float x, float z) {
            // The last footprint to cover a cell decides. Obstacles sort after floors, so no floor
            // can reopen a blocked cell, and cells that nothing covers stay unwalkable.
            if (footprint.Covers(x, z)) walkable = !footprint.blocks;
        });
    }
    return mask;
}

void MakePolygons(const Vec3& corner, const Mask& mask, rcPolyMesh& polygons) {
    rcContext context(false);
    // One cell lower, so that the spans from 0 to 1 added below have their tops at the surface's
    // height.
    const Vec3 low = corner - kUp * kCell, high = corner + Vec3(kSide, kHeadroomCells, kSide) * kCell;
    rcHeightfield field;
    Check(rcCreateHeightfield(&context, field, kSide, kSide, &low.x, &high.x, kCell, kCell));
    for (int z = 0; z < kSide; ++z) {
        for (int x = 0; x < kSide; ++x) {
            if (mask[z][x]) Check(rcAddSpan(&context, field, x, z, 0, 1, RC_WALKABLE_AREA, 1));
        }
    }
    rcCompactHeightfield open;
    Check(rcBuildCompactHeightfield(&context, kHeadroomCells, 1, field, open));
    // Obstacles come already widened by the clearance, so nothing is eroded here. Having a border
    // makes rcBuildPolyMesh mark the edges on the tile's rim as portals, by which Detour links
    // neighbouring tiles.
    Check(rcBuildRegionsMonotone(&context, open, NavGrid::kBorderCells, 0, 0));
    rcContourSet outlines;
    Check(rcBuildContours(&context, open, kOutlineError, 0, outlines));
    // Without outlines `polygons` stays empty, which BakeTile takes to mean that nothing is
    // walkable.
    if (outlines.nconts > 0) Check(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons));
}

std::vector<uint8_t> ToBytes(rcPolyMesh& polygons, int column, int row) {
    // Recast leaves the flags at 0, and Detour's default filter passes over polygons that have no
    // flag set.
    std::fill_n(polygons.flags, polygons.npolys, kWalkFlag);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = column;
    params.tileY = row;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.walkableHeight = kHeadroomCells * kCell;
    params.walkableClimb = params.cs = params.ch = kCell;

    unsigned char* bytes = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &bytes, &size));
    // The memory is Detour's and must go back through dtFree, even if the copy below throws.
    const std::unique_ptr<unsigned char, void (*)(void*)> owner(bytes, dtFree);
    return {bytes, bytes + size};
}

}  // namespace

bool Footprint::Covers(float pointX, float pointZ) const {
    const float dx = pointX - x, dz = pointZ - z;
    return std::abs(dx * rightX + dz * rightZ) <= halfWidth &&
           std::abs(dz * rightX - dx * rightZ) <= halfDepth;
}

Extent Footprint::Bounds() const {
    const float along = std::abs(rightX), across = std::abs(rightZ);
    // Turned by 45 degrees, halves of 1 and 2 reach about 0.71 * (1 + 2) = 2.12 along both x and
    // z.
    const Vec3 reach(along * halfWidth + across * halfDepth, 0, across * halfWidth + along * halfDepth);
    return {Vec3(x, 0, z) - reach, Vec3(x, 0, z) + reach};
}

NavTile BakeTile(const NavGrid& grid, int index, const std::vector<Footprint>& footprints,
                 const Extent& limits) {
    const int column = index % grid.columns, row = index / grid.columns;
    // With 3 columns, tile 5 is column 2 of row 1, and its cells begin 16 - 0.5 = 15.5 and 8 - 0.5
    // = 7.5 from the origin.
    const Vec3 corner = grid.origin + Vec3(column, 0, row) * NavGrid::kTileSize -
                        Vec3(NavGrid::kBorderCells, 0, NavGrid::kBorderCells) * kCell;
    rcPolyMesh polygons;
    MakePolygons(corner, FindWalkable(corner, footprints, limits), polygons);
    if (polygons.npolys == 0) return {index};
    return {index, ToBytes(polygons, column, row)};
}

}  // namespace engine
