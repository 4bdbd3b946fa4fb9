#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/NavTile.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// The walkable polygons and how they join.
class NavMesh {
public:
    static constexpr int kMostTiles = 4096;
    static constexpr int kAnyIsland = -1;

    /// A point and the polygon that holds it.
    struct Spot {
        int polygon = 0;
        Vec3 point{0};
    };
    /// The edge that leads into a neighbouring polygon.
    struct Portal {
        int to;
        Vec3 start, end;
    };

    explicit NavMesh(const NavGrid& grid);
    ~NavMesh();

    /// Numbers the polygons and islands anew.
    void Replace(std::vector<NavTile> tiles);
    /// Grows with each Replace.
    int Version() const { return version_; }
    float Height() const { return grid_.origin.y; }

    int PolygonCount() const { return static_cast<int>(polygons_.size()); }
    /// Polygons that can be reached from each other are on one island.
    int IslandOf(int polygon) const { return polygons_[polygon].island; }
    std::span<const Portal> PortalsOf(int polygon) const;

    /// Seen from above.
    std::optional<Spot> Nearest(Vec3 point, int island = kAnyIsland) const;
    bool IsInSight(const Spot& from, const Vec3& to) const;
    /// Up to `most` turning points of the shortest line through a chain of polygons, without `from`.
    std::vector<Vec3> Corners(const Vec3& from, const Vec3& to, const std::vector<int>& chain,
                              int most) const;

    dtNavMesh& Detour() { return *mesh_; }
    /// None when Detour's reference is to a tile that has been replaced.
    std::optional<int> PolygonAt(uint32_t reference) const;

private:
    struct Polygon {
        uint32_t reference;
        Extent bounds;
        int firstPortal = 0, portalCount = 0;
        int island = kAnyIsland;
    };

    void ListPolygons();
    void ListPortals(Polygon& polygon);
    void FindIslands();

    NavGrid grid_;
    std::vector<std::vector<uint8_t>> tileBytes_;  // lent to `mesh_`
    std::unique_ptr<dtNavMesh> mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;
    std::vector<Polygon> polygons_;
    std::vector<Portal> portals_;
    std::vector<int> firstPolygons_;  // by Detour's tile slot
    int version_ = 0;
};

}  // namespace engine
