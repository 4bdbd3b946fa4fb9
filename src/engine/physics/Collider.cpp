/*
 * Keeps the ColliderIndex informed about a collider's life, layer and changes of place, and works
 * out its volume in the world on demand. WorldShape sets the centre and the axes, and each
 * subclass adds its size through Fit. Trigger listeners live in a TriggerWatch that is made for
 * the first of them. Setters that change the volume end in OnMoved, without which the index would
 * go on using the old shape.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Triggers.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(SphereCollider);
ENGINE_COMPONENT(CapsuleCollider);

namespace {

// Wraps the callback in a test of the other object's tag; an empty tag leaves it as it is.
Collider::Callback OnlyFor(std::string tag, Collider::Callback callback) {
    if (tag.empty()) return callback;
    return [tag = std::move(tag), callback = std::move(callback)](Collider& other) {
        if (other.Object().HasTag(tag)) callback(other);
    };
}

}  // namespace

// Both are defined here, where TriggerWatch is complete, as the unique_ptr needs.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields("isTrigger", isTrigger);
    fields("layer", layer_);
    fields("meets", meets);
    fields("center", center_);
}

void Collider::SetLayer(std::string layer) {
    layer_ = std::move(layer);
    // An entry belongs to the tree of one layer, so it is given up and, for a live collider, made
    // anew. It then counts as newly arrived.
    World::Get<ColliderIndex>().Remove(*this);
    if (IsLive()) OnEnable();
}

void Collider::SetCenter(const Vec3& center) {
    center_ = center;
    OnMoved();
}

Shape Collider::WorldShape() const {
    // The matrix already scales the centre, while the axes come from the rotation alone, so the
    // size gets its scale separately in Fit.
    Shape shape{.center = Object().Matrix() * Vec4(center_, 1), .axes = glm::mat3_cast(Object().Rotation())};
    Fit(shape, Object().Scale());
    return shape;
}

void Collider::WhenEntered(Owner owner, std::string tag, Callback callback) {
    Watch().entered.Add(owner, OnlyFor(std::move(tag), std::move(callback)));
}

void Collider::WhileInside(Owner owner, std::string tag, Callback callback) {
    Watch().stayed.Add(owner, OnlyFor(std::move(tag), std::move(callback)));
}

void Collider::WhenLeft(Owner owner, std::string tag, Callback callback) {
    Watch().left.Add(owner, OnlyFor(std::move(tag), std::move(callback)));
}

TriggerWatch& Collider::Watch() {
    // Registers with Triggers just once, however many listeners follow.
    if (!watch_) {
        watch_ = std::make_unique<TriggerWatch>();
        World::Get<Triggers>().Add(*this);
    }
    return *watch_;
}

void Collider::Ignore(Collider& other) {
    if (Ignores(other)) return;
    // Each side records the other, so Ignores gives the same answer from both. Handles that have
    // become empty are cleared out on the way.
    for (auto [from, to] : {std::pair(this, &other), std::pair(&other, this)}) {
        std::erase_if(from->ignored_, [](const auto& collider) { return !collider; });
        from->ignored_.emplace_back(to);
    }
}

bool Collider::Ignores(const Collider& other) const {
    return std::ranges::find(ignored_, Handle<const Collider>(other)) != ignored_.end();
}

void Collider::OnEnable() {
    World::Get<ColliderIndex>().Enable(*this);
}

void Collider::OnDisable() {
    World::Get<ColliderIndex>().Disable(*this);
    if (watch_) watch_->inside.clear();
}

void Collider::OnDestroy() {
    World::Get<ColliderIndex>().Remove(*this);
}

void Collider::OnMoved() {
    // NoteChange needs an entry, which a collider that was never enabled lacks. Changes made while
    // it is off are picked up by Enable.
    if (IsLive()) World::Get<ColliderIndex>().NoteChange(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size_);
}

void BoxCollider::SetSize(const Vec3& size) {
    size_ = size;
    OnMoved();
}

void BoxCollider::Fit(Shape& shape, const Vec3& scale) const {
    // A negative size counts as positive: size (2, -4, 1) at scale 1 gives half sizes (1, 2, 0.5).
    shape.halfSize = glm::abs(size_) * scale / 2.0f;
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius_);
}

void SphereCollider::Fit(Shape& shape, const Vec3& scale) const {
    shape.radius = std::abs(radius_) * std::max({scale.x, scale.y, scale.z});
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius_);
    fields("height", height_);
}

void CapsuleCollider::SetSize(float radius, float height) {
    radius_ = radius;
    height_ = height;
    OnMoved();
}

void CapsuleCollider::Fit(Shape& shape, const Vec3& scale) const {
    shape.radius = std::abs(radius_) * std::max(scale.x, scale.z);
    // Half the straight part between the round ends. Height 2 and radius 0.5 give 0.5; a height
    // below twice the radius gives 0, a ball.
    shape.halfSize.y = std::max(0.0f, height_ * scale.y / 2 - shape.radius);
}

}  // namespace engine
