#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/physics/Layers.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class TriggerWatch;

/// A volume that follows its object's pose and scale: a solid one blocks, a trigger only reports.
class Collider : public Component {
public:
    using Callback = std::function<void(Collider& other)>;

    Collider();
    ~Collider() override;

    bool isTrigger = false;
    /// The layers that this collider reports, or that block its body or motor.
    Layers meets;

    const std::string& Layer() const { return layer_; }
    void SetLayer(std::string layer);
    /// In the object's space.
    void SetCenter(const Vec3& center);
    /// The volume as it stands in the world now.
    Shape WorldShape() const;

    // Reports come in fixed steps, when this collider or the other is a trigger. With a tag, they are
    // only about objects that carry it. A collider that is destroyed does not report leaving.
    void WhenEntered(Owner owner, std::string tag, Callback callback);
    /// At every step, that of the entry included.
    void WhileInside(Owner owner, std::string tag, Callback callback);
    void WhenLeft(Owner owner, std::string tag, Callback callback);
    void WhenEntered(Owner owner, Callback callback) { WhenEntered(owner, "", std::move(callback)); }
    void WhileInside(Owner owner, Callback callback) { WhileInside(owner, "", std::move(callback)); }
    void WhenLeft(Owner owner, Callback callback) { WhenLeft(owner, "", std::move(callback)); }

    /// From now on these two neither report nor block each other.
    void Ignore(Collider& other);
    bool Ignores(const Collider& other) const;

    void Describe(Fields& fields) override;

protected:
    /// Sets the size of `shape` for an object of that scale.
    virtual void Fit(Shape& shape, const Vec3& scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMoved() override;

private:
    friend class ColliderIndex;
    friend class Triggers;

    TriggerWatch& Watch();

    std::string layer_ = "Default";
    Vec3 center_{0};
    std::vector<Handle<const Collider>> ignored_;
    std::unique_ptr<TriggerWatch> watch_;  // none until somebody listens
    int entry_ = -1;                       // in the ColliderIndex
};

/// A collider in the form of a box.
class BoxCollider : public Collider {
public:
    const Vec3& Size() const { return size_; }
    void SetSize(const Vec3& size);

    void Describe(Fields& fields) override;

private:
    void Fit(Shape& shape, const Vec3& scale) const override;

    Vec3 size_{1};
};

/// A collider in the form of a ball, which grows with its object's largest scale.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius_; }

    void Describe(Fields& fields) override;

private:
    void Fit(Shape& shape, const Vec3& scale) const override;

    float radius_ = 0.5f;
};

/// A collider in the form of a capsule along its object's y axis.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius_; }
    /// From tip to tip.
    float Height() const { return height_; }
    void SetSize(float radius, float height);

    void Describe(Fields& fields) override;

private:
    void Fit(Shape& shape, const Vec3& scale) const override;

    float radius_ = 0.5f;
    float height_ = 2;
};

}  // namespace engine
