#pragma once

#include <optional>

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

namespace engine {

/// Walks its object over the NavSurface to a destination, or as near to it as it can get, keeping
/// apart from other agents. While it is disabled, or something else moves the object, it leaves the
/// object alone; afterwards it goes on from the nearest walkable point.
class NavAgent : public Component {
public:
    float speed = 3.5f;        // units a second
    float acceleration = 50;   // units a second squared
    float angularSpeed = 540;  // degrees a second at which it turns to face its motion
    /// The room it keeps from other agents. From obstacles, all keep the surface's clearance.
    float radius = 0.4f;
    /// It stands once the destination is this near and nothing lies between.
    float stoppingDistance = 0;

    /// A destination is kept while the agent is disabled.
    void SetDestination(const Vec3& point);
    /// As SetDestination, from the agent's next update.
    void RequestDestination(const Vec3& point) { requested_ = point; }
    const std::optional<Vec3>& Destination() const { return destination_; }
    const Vec3& Velocity() const { return velocity_; }

    void Describe(Fields& fields) override;

private:
    friend class Crowd;

    void Awake() override;
    void OnDisable() override;

    std::optional<Vec3> destination_, requested_;
    Vec3 velocity_{0};
};

}  // namespace engine
