#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Layers.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMesh;
class NavMeshBuilder;

/// The level floor that agents walk on, at its object's height, made from the whole scene's solid
/// colliders: those whose top lies at that height carry it, and those that stand on it block it.
/// Agents use the surface that was built last.
class NavSurface : public Component {
public:
    NavSurface();
    ~NavSurface() override;

    // Build reads these.
    /// The floor and what stands in the way; never the layers of those who walk.
    Layers layers;
    /// How far agents' centres keep from obstacles.
    float clearance = 0.4f;
    /// Seen from above, nothing outside this is walkable. For a floor that goes on behind its walls.
    std::optional<Extent> limits;

    /// Builds all of it at once.
    void Build();
    /// Catches up with the colliders as they stand now. Only what has changed is redone, a little in
    /// each frame, and agents go on using the old surface until the new one is whole.
    void Rebuild();
    bool IsRebuilding() const;

    /// None when nothing is walkable.
    std::optional<Vec3> NearestPoint(const Vec3& point) const;
    /// The corners of the way, from the walkable point nearest to `from` to the nearest to `to` that can
    /// be reached from there. Empty when nothing is walkable.
    std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to) const;

private:
    void Update() override;
    void OnDestroy() override;

    std::shared_ptr<NavMesh> mesh_;
    std::unique_ptr<NavMeshBuilder> builder_;
};

}  // namespace engine
