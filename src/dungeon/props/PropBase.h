#pragma once

#include "engine/scene/SceneObject.h"

/// Something that the avatar can pick up: it lies still until the magnet calls it, then flies home.
class PropBase : public engine::Component {
public:
    bool IsCanPickUp() const { return isCanPickUp_; }
    void SetIsCanPickUp(bool value) { isCanPickUp_ = value; }
    /// Where it lay when it started. The magnet goes by this, not by where it is now.
    const engine::Vec3& Position() const { return position_; }
    void SetPosition(const engine::Vec3& value) { position_ = value; }

    /// Its kind is an Item id.
    virtual void SetPropType(int typeId) = 0;
    virtual int PropType() const = 0;
    /// Its effect, when the inventory uses it.
    virtual void PropFunction() = 0;
    /// Starts homing on `target`.
    void PropMove(engine::SceneObject& target);

    void Describe(engine::Fields& fields) override;

protected:
    engine::Handle<engine::SceneObject> _target;

private:
    class Flight;

    void Start() override { position_ = Object().Position(); }
    void FlyOneStep();
    void BeCaught();

    bool isCanPickUp_ = false;
    engine::Vec3 position_{0};
    engine::Handle<engine::Component> flight_;
};

/// Drops a pickable pickup of that Item id at `position` and offers it to the magnet. Once the scene's
/// run is over it drops nothing and returns none.
engine::SceneObject* DropPickup(int itemId, const engine::Vec3& position);

/// A random point on the ground around `centre`: x, then z, each from -reach to reach + 0.1.
engine::Vec3 ScatterAround(const engine::Vec3& centre, float reach);
