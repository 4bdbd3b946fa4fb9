/*
 * Searches outward from the goal, so that one search serves walkers anywhere on its island. Reach
 * extends it until the walker's polygon is settled and can be called again to go on where it
 * stopped. NextCorner and AllCorners then follow the `next` links to the goal, so they need a
 * Reach that returned true for that polygon. The nodes go by the mesh's polygon numbers, so a
 * route is of no use after a Replace.
 */
#include "engine/navigation/Route.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kPolygonsAhead = 12;
constexpr int kCornersAhead = 3;
constexpr float kAtCorner = 0.02f;

Vec3 NearestOn(const NavMesh::Portal& portal, const Vec3& point) {
    const Vec3 edge = portal.end - portal.start;
    return portal.start + edge * Clamp01(glm::dot(point - portal.start, edge) / LengthSquared(edge));
}

}  // namespace

Route::Route(const NavMesh& mesh, const NavMesh::Spot& goal)
    : mesh_(mesh), goal_(goal.point), nodes_(mesh.PolygonCount()) {
    nodes_[goal.polygon] = {.distance = 0, .exit = goal.point};
    open_.emplace(0, goal.polygon);
}

bool Route::Reach(int polygon, int& effort) {
    while (!nodes_[polygon].reached && effort > 0 && !open_.empty()) {
        const int nearest = open_.top().second;
        open_.pop();
        Node& node = nodes_[nearest];
        // A polygon is queued again when a shorter way to it turns up; its outdated entries are
        // dropped here and cost no effort.
        if (std::exchange(node.reached, true)) continue;
        --effort;
        for (const NavMesh::Portal& portal : mesh_.PortalsOf(nearest)) {
            Node& neighbour = nodes_[portal.to];
            if (neighbour.reached) continue;
            // The way is measured from exit to exit: with 4 to go from node.exit and this edge 3
            // away from it, the neighbour is at 7.
            const Vec3 exit = NearestOn(portal, node.exit);
            const float distance = node.distance + glm::distance(exit, node.exit);
            if (distance >= neighbour.distance) continue;
            neighbour = {distance, exit, nearest};
            open_.emplace(distance, portal.to);
        }
    }
    return nodes_[polygon].reached;
}

std::vector<Vec3> Route::Corners(const NavMesh::Spot& from, int mostPolygons, int mostCorners) const {
    std::vector<int> chain;
    chain.reserve(kPolygonsAhead);
    for (int at = from.polygon; at != kNone && std::ssize(chain) < mostPolygons; at = nodes_[at].next) {
        chain.push_back(at);
    }
    // The goal's polygon has the goal itself as its exit. A chain cut short by `mostPolygons` aims
    // at the exit of its last polygon instead.
    return mesh_.Corners(from.point, nodes_[chain.back()].exit, chain, mostCorners);
}

Vec3 Route::NextCorner(const NavMesh::Spot& from) const {
    const std::vector<Vec3> corners = Corners(from, kPolygonsAhead, kCornersAhead);
    // A chain of large polygons bends where nothing stands in the way.
    for (size_t i = corners.size(); i > 1; --i) {
        // At a corner, the next one is taken without a look, since a ray that starts there can
        // catch on the wall that makes the corner.
        const bool passed = glm::distance(corners[i - 2], from.point) < kAtCorner;
        if (passed || mesh_.IsInSight(from, corners[i - 1])) return corners[i - 1];
    }
    return corners.empty() ? goal_ : corners.front();
}

std::vector<Vec3> Route::AllCorners(const NavMesh::Spot& from) const {
    if (mesh_.IsInSight(from, goal_)) return {goal_};
    return Corners(from, mesh_.PolygonCount(), mesh_.PolygonCount() + 1);
}

}  // namespace engine
