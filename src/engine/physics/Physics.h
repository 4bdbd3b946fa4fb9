#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Where a cast meets a collider.
struct CastHit {
    Handle<Collider> collider;
    float distance = 0;  // that the ray or the sphere's centre has gone
    Vec3 point{0};       // on the collider
    Vec3 normal{0};      // out of the collider
};

/// Which colliders a question is about.
enum class Include { Solids, TriggersToo };

/// Questions about the live colliders as they stand now. A cast passes through what it starts in, and
/// its direction need not be a unit vector.
namespace Physics {

std::optional<CastHit> Raycast(const Vec3& origin, const Vec3& direction, float distance,
                               const Layers& layers = {}, Include include = Include::Solids);
std::optional<CastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                  const Layers& layers = {}, Include include = Include::Solids);
/// Nearest first.
std::vector<CastHit> SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                   const Layers& layers = {}, Include include = Include::Solids);

/// In creation order.
std::vector<Collider*> Overlapping(const Shape& shape, const Layers& layers = {},
                                   Include include = Include::Solids);

}  // namespace Physics
}  // namespace engine
