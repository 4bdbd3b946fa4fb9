/*
 * Finds walkers their next corners within a budget of effort. BeginFrame refills the budget;
 * Update spends it without checking and may overdraw it, so IsSpent is to be asked between
 * walkers. Routes are held weakly here: they live as long as a Heading holds them, and walkers
 * that share one also share the progress of its search.
 */
#include "engine/navigation/Pathfinder.h"

#include <algorithm>

namespace engine {
namespace {

// Effort is counted in polygons searched.
constexpr int kFrameEffort = 2000;
constexpr int kTurnEffort = 250;  // so that one long search does not hold up the rest
constexpr int kNewRouteEffort = 100;
constexpr int kCornerEffort = 10;

}  // namespace

void Pathfinder::BeginFrame() {
    effort_ = kFrameEffort;
    std::erase_if(routes_, [](const auto& entry) { return entry.second.expired(); });
}

bool Pathfinder::IsCurrent(const Heading& heading, const Vec3& destination) const {
    return heading.route && heading.destination == destination && heading.meshVersion == mesh_.Version();
}

std::shared_ptr<Route> Pathfinder::FindRoute(int island, const Vec3& destination) {
    // With the version in the key, a route made for polygon numbers that a Replace has since
    // changed is not found again.
    const Key key(mesh_.Version(), island, destination.x, destination.z);
    if (const auto known = routes_.find(key); known != routes_.end() && !known->second.expired()) {
        return known->second.lock();
    }
    effort_ -= kNewRouteEffort;
    const auto goal = mesh_.Nearest(destination, island);
    if (!goal) return nullptr;
    const auto route = std::make_shared<Route>(mesh_, *goal);
    routes_[key] = route;
    return route;
}

bool Pathfinder::Update(Heading& heading, const NavMesh::Spot& from, const Vec3& destination) {
    if (!IsCurrent(heading, destination)) {
        heading.route = FindRoute(mesh_.IslandOf(from.polygon), destination);
        heading.destination = destination;
        heading.meshVersion = mesh_.Version();
    }
    if (!heading.route) return false;
    Route& route = *heading.route;
    effort_ -= kCornerEffort;
    if (mesh_.IsInSight(from, route.Goal())) {
        heading.corner = route.Goal();
    } else {
        int turn = kTurnEffort;
        const bool reached = route.Reach(from.polygon, turn);
        // Charges what was used: if Reach stops with 210 of 250 left, 40 are spent. An unfinished
        // search keeps its progress in the route and goes on at a later call.
        effort_ -= kTurnEffort - turn;
        if (!reached) return false;
        heading.corner = route.NextCorner(from);
    }
    heading.isLast = heading.corner == route.Goal();
    return true;
}

}  // namespace engine
