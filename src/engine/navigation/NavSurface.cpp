/*
 * Ties a builder and a mesh to the component's life. Build makes both anew, works until nothing is
 * left and gives the mesh to the Crowd. Rebuild surveys once there is a builder, after which
 * Update does one piece of work a frame on the same mesh, so the Crowd need not be told again.
 * Until Build has run, the queries find nothing.
 */
#include "engine/navigation/NavSurface.h"

#include <limits>

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/Route.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

void NavSurface::Build() {
    builder_ = std::make_unique<NavMeshBuilder>(Object().Position().y, layers, clearance, limits);
    mesh_ = std::make_shared<NavMesh>(builder_->Grid());
    builder_->Survey();
    while (builder_->HasWork()) builder_->Work(*mesh_);
    World::Get<Crowd>().Use(mesh_);
}

void NavSurface::Rebuild() {
    builder_ ? builder_->Survey() : Build();
}

bool NavSurface::IsRebuilding() const {
    return builder_ && builder_->HasWork();
}

void NavSurface::Update() {
    if (IsRebuilding()) builder_->Work(*mesh_);
}

void NavSurface::OnDestroy() {
    if (mesh_) World::Get<Crowd>().Forget(*mesh_);
}

std::optional<Vec3> NavSurface::NearestPoint(const Vec3& point) const {
    const auto spot = mesh_ ? mesh_->Nearest(point) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::vector<Vec3> NavSurface::FindPath(const Vec3& from, const Vec3& to) const {
    const auto start = mesh_ ? mesh_->Nearest(from) : std::nullopt;
    // Looking for the goal on the start's own island makes sure that the search below can arrive.
    const auto goal = start ? mesh_->Nearest(to, mesh_->IslandOf(start->polygon)) : std::nullopt;
    if (!goal) return {};
    Route route(*mesh_, *goal);
    // With effort to spare, Reach goes on until it has the start's polygon, which AllCorners
    // relies on.
    int effort = std::numeric_limits<int>::max();
    route.Reach(start->polygon, effort);
    std::vector<Vec3> corners = route.AllCorners(*start);
    corners.insert(corners.begin(), start->point);
    return corners;
}

}  // namespace engine
