#pragma once

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Template.h"

/// Deals the damage of the falling rocks, which are the particles of its object, and shows their impacts.
class RockCollision : public engine::Component {
public:
    using Contacts = std::vector<engine::ParticleContact>;

    /// One blow to `other`, however many rocks hit it in this frame.
    void OnParticleCollision(engine::SceneObject& other, const Contacts& collisionEvents);

    void Describe(engine::Fields& fields) override;

    std::vector<engine::Ref<engine::Template>> EffectsOnCollision;  // shown at each contact
    float DestroyTimeDelay = 5;                                     // seconds that each of them lasts
    bool UseWorldSpacePosition = false;                             // they do not become its children
    float Offset = 0;                                               // along the contact's normal
    engine::Vec3 rotationOffset{0};                                 // degrees
    bool useOnlyRotationOffset = true;
    bool UseFirePointRotation = false;  // they face this object
    bool DestoyMainEffect = false;      // this object goes after its impacts

private:
    void Start() override;

    void ShowImpact(const engine::Ref<engine::Template>& effect, const engine::ParticleContact& contact);

    engine::Handle<engine::ParticleSystem> part;
};
