#pragma once

#include <limits>
#include <queue>
#include <vector>

#include "engine/navigation/NavMesh.h"

namespace engine {

/// The ways to one goal from all over its island. It searches outwards from the goal, as far as anybody
/// has needed, so a whole crowd with one goal shares one search. Good for one version of the mesh.
class Route {
public:
    Route(const NavMesh& mesh, const NavMesh::Spot& goal);

    const Vec3& Goal() const { return goal_; }
    /// Searches on until the way from `polygon` is known or `effort`, counted in polygons, is used up.
    bool Reach(int polygon, int& effort);

    // From a polygon that has been reached.
    /// Where to head next.
    Vec3 NextCorner(const NavMesh::Spot& from) const;
    /// Without `from`.
    std::vector<Vec3> AllCorners(const NavMesh::Spot& from) const;

private:
    static constexpr int kNone = -1;

    struct Node {
        float distance = std::numeric_limits<float>::infinity();
        Vec3 exit{0};  // where the way leaves this polygon
        int next = kNone;
        bool reached = false;
    };
    using Candidate = std::pair<float, int>;  // distance and polygon

    std::vector<Vec3> Corners(const NavMesh::Spot& from, int mostPolygons, int mostCorners) const;

    const NavMesh& mesh_;
    Vec3 goal_;
    std::vector<Node> nodes_;  // by polygon
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open_;
};

}  // namespace engine
