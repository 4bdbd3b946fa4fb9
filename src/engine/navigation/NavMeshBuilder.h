#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/NavTile.h"
#include "engine/physics/Layers.h"

namespace engine {

class NavMesh;

/// Turns the scene's colliders into tiles, and knows which tiles they have changed since.
class NavMeshBuilder {
public:
    /// Lays the grid over the floors as they stand now.
    NavMeshBuilder(float height, Layers layers, float clearance, const std::optional<Extent>& limits);

    const NavGrid& Grid() const { return grid_; }
    /// Looks at the colliders and notes the tiles to bake.
    void Survey();
    bool HasWork() const { return !unbaked_.empty() || !baked_.empty(); }
    /// Bakes one tile or, when none is left, hands all the new ones to `mesh`.
    void Work(NavMesh& mesh);

private:
    std::vector<Footprint> FindFootprints() const;

    Layers layers_;
    float clearance_;
    Extent limits_;
    NavGrid grid_;
    std::vector<std::vector<Footprint>> footprints_;  // by tile, sorted
    std::vector<int> unbaked_;
    std::vector<NavTile> baked_;
};

}  // namespace engine
