/*
 * Answers ray, sphere and overlap questions in two stages: the collider index narrows the
 * candidates by bounds and layer, then a shape test decides on each one. A ray is a sphere of
 * radius 0, and a single hit is the front of the sorted list from SphereCastAll, so the casts
 * share one set of rules. Overlapping keeps the order of the index instead of sorting.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/ColliderIndex.h"
#include "engine/scene/World.h"

namespace engine::Physics {
namespace {

constexpr float kLongestCast = 1e4f;  // stands in for infinity

ColliderIndex::Found Near(const Extent& extent, const Layers& layers, Include include) {
    ColliderIndex::Found found = World::Get<ColliderIndex>().SearchInOrder(extent, layers);
    if (include == Include::Solids) {
        std::erase_if(found, [](const auto* placement) { return placement->collider->isTrigger; });
    }
    return found;
}

}  // namespace

std::optional<CastHit> Raycast(const Vec3& origin, const Vec3& direction, float distance,
                               const Layers& layers, Include include) {
    return SphereCast(origin, 0, direction, distance, layers, include);
}

std::optional<CastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                  const Layers& layers, Include include) {
    const std::vector<CastHit> hits = SphereCastAll(origin, radius, direction, distance, layers, include);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<CastHit> SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                   const Layers& layers, Include include) {
    // A negative distance becomes 0 and an infinite one 10,000, which keeps the swept bounds
    // finite.
    distance = std::clamp(distance, 0.0f, kLongestCast);
    const Shape sphere = Shape::Sphere(origin, radius);
    const Vec3 motion = Normalized(direction) * distance;
    std::vector<CastHit> hits;
    for (const auto* placement : Near(sphere.Bounds().Swept(motion), layers, include)) {
        const auto impact = Sweep(sphere, motion, placement->shape);
        // Fraction 0 means a touch before any motion, and dropping it is what lets a cast leave
        // the collider it starts in. A cast of distance 0 therefore hits nothing.
        if (!impact || impact->fraction == 0) continue;
        hits.push_back(
            {placement->collider, impact->fraction * distance, impact->gap.point, impact->gap.normal});
    }
    // Hits at equal distance keep the order in which the index gave them.
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

std::vector<Collider*> Overlapping(const Shape& shape, const Layers& layers, Include include) {
    std::vector<Collider*> colliders;
    for (const auto* placement : Near(shape.Bounds(), layers, include)) {
        if (Overlap(shape, placement->shape)) colliders.push_back(placement->collider.Get());
    }
    return colliders;
}

}  // namespace engine::Physics
