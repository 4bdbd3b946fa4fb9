/*
 * Works out a body's fixed step: force and gravity change the velocity, a Slider carries the
 * form's shape along it, and the resulting offset is applied to the object. The contacts of that
 * move clip the velocity and choose the support. A body lying on its support without force or
 * velocity skips all this until its height changes or the support is gone.
 */
#include "engine/physics/RigidBody.h"

#include <utility>

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Slider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {

ENGINE_COMPONENT(RigidBody);

namespace {

constexpr float kSteepestSupport = 30;  // degrees
constexpr float kRestingSlack = 0.01f;

bool IsSolid(const Collider* collider) {
    return collider && collider->IsLive() && !collider->isTrigger;
}

Collider* FindSolid(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get()); IsSolid(collider)) return collider;
    }
    for (const SceneObject* child : object.Children()) {
        if (Collider* collider = FindSolid(*child)) return collider;
    }
    return nullptr;
}

}  // namespace

void RigidBody::Describe(Fields& fields) {
    fields("useGravity", useGravity);
    fields("mass", mass);
    if (!(mass > 0)) fields.Fail("\"mass\" must be above 0");
}

void RigidBody::OnEnable() {
    World::Get<Driver>().Add(*this);
}

// A body that something else carries over its support stays at rest, and so costs next to nothing.
bool RigidBody::IsAtRest() const {
    if (!IsSolid(support_.Get()) || std::abs(Object().Position().y - restingHeight_) > kRestingSlack)
        return false;
    ColliderIndex& index = World::Get<ColliderIndex>();
    return index.Find(*support_).bounds.Grown(kRestingSlack).Touches(index.Find(*form_).bounds);
}

void RigidBody::Advance() {
    // Taken before the early returns, so force added while there is no form is dropped and does
    // not pile up.
    const Vec3 force = std::exchange(force_, Vec3(0));
    if (!IsSolid(form_.Get())) form_ = FindSolid(Object());
    if (!form_) return;
    if (force == Vec3(0) && velocity == Vec3(0) && (!useGravity || IsAtRest())) return;

    velocity += (force / mass - kUp * (useGravity ? kGravity : 0)) * Time::kFixedStep;
    Slider slider(Object(), *form_, kSteepestSupport);
    slider.Escape();
    support_ = nullptr;
    for (const auto& [collider, gap] : slider.Move(velocity * Time::kFixedStep)) {
        if (slider.IsFlat(gap.normal)) support_ = collider;
        // Removes only the part that heads into the surface: (3, -4, 0) against a wall with normal
        // (-1, 0, 0) becomes (0, -4, 0), and the body keeps falling along it.
        if (glm::dot(velocity, gap.normal) < 0) velocity = ProjectOnPlane(velocity, gap.normal);
    }
    // Sideways speed goes too, and the zero is what lets the next Advance return early.
    if (support_) velocity = Vec3(0);
    Object().SetPosition(Object().Position() + slider.Offset());
    restingHeight_ = Object().Position().y;
}

}  // namespace engine
