#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/navigation/Route.h"

namespace engine {

/// Where one walker is heading.
struct Heading {
    std::shared_ptr<Route> route;
    Vec3 destination{0};  // what `route` is for
    int meshVersion = 0;
    std::optional<Vec3> corner;
    /// The corner is the end of the way.
    bool isLast = false;
};

/// Keeps walkers' headings up to date for a fixed amount of work in each frame. Walkers on one island
/// with one destination share a route.
class Pathfinder {
public:
    explicit Pathfinder(const NavMesh& mesh) : mesh_(mesh) {}

    void BeginFrame();
    bool IsSpent() const { return effort_ <= 0; }
    bool IsCurrent(const Heading& heading, const Vec3& destination) const;
    /// Finds the next corner. False when that takes more frames; the old corner stays until then.
    bool Update(Heading& heading, const NavMesh::Spot& from, const Vec3& destination);

private:
    using Key = std::tuple<int, int, float, float>;  // mesh version, island, x and z

    std::shared_ptr<Route> FindRoute(int island, const Vec3& destination);

    const NavMesh& mesh_;
    std::map<Key, std::weak_ptr<Route>> routes_;
    int effort_ = 0;
};

}  // namespace engine
