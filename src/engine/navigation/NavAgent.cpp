/*
 * Holds an agent's settings and its destination, while Crowd does the walking. Waking adds the
 * agent to the crowd.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Crowd.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {

ENGINE_COMPONENT(NavAgent);

void NavAgent::Describe(Fields& fields) {
    fields("speed", speed);
    fields("acceleration", acceleration);
    fields("angularSpeed", angularSpeed);
    fields("radius", radius);
    fields("stoppingDistance", stoppingDistance);
    // Written as a negation so that a NaN fails too.
    if (!(radius > 0 && acceleration > 0)) fields.Fail("\"radius\" and \"acceleration\" must be above 0");
}

void NavAgent::SetDestination(const Vec3& point) {
    // Copied before the reset, because Crowd passes a reference to the very value in requested_.
    destination_ = point;
    requested_.reset();
}

void NavAgent::Awake() {
    World::Get<Crowd>().Add(*this);
}

void NavAgent::OnDisable() {
    velocity_ = Vec3(0);
}

}  // namespace engine
