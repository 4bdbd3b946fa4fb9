#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Roster.h"

namespace engine {

/// Moves its object by gravity and forces, without turning or bouncing. Its form is the first solid
/// collider on or below the object; without one it stays where it is.
class RigidBody : public Component {
public:
    static constexpr float kGravity = 9.81f;  // units a second squared

    bool useGravity = true;
    float mass = 1;
    Vec3 velocity{0};  // units a second

    /// Pushes throughout the next fixed step.
    void AddForce(const Vec3& force) { force_ += force; }

    void Describe(Fields& fields) override;

private:
    using Driver = Roster<RigidBody, Phase::Bodies>;
    friend Driver;

    void OnEnable() override;
    bool IsBusy() const { return IsLive(); }
    void Advance();
    bool IsAtRest() const;

    Vec3 force_{0};
    Handle<Collider> form_, support_;
    float restingHeight_ = 0;
};

}  // namespace engine
