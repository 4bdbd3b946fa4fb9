#pragma once

#include <vector>

#include "engine/animation/Particle.h"
#include "engine/graphics/Drawable.h"
#include "engine/scene/Roster.h"

namespace engine {

/// Where a particle hit something.
struct ParticleContact {
    Vec3 point;
    Vec3 normal;  // out of what was hit
};

/// Emits small meshes, starting afresh whenever it becomes live. One that collides affects play and
/// draws on Random; any other draws on LookRandom.
class ParticleSystem : public Drawable {
public:
    Ref<Mesh> mesh;
    Material material;
    ParticleSettings settings;

    /// Sent once a frame for each object whose colliders particles have hit, with those contacts.
    Signal<SceneObject&, const std::vector<ParticleContact>&> collided;

    const std::vector<Particle>& Particles() const { return particles_; }
    /// It has emitted all that it will, and the last particle is gone.
    bool IsDone() const { return !IsEmitting() && particles_.empty(); }

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

private:
    using Driver = Roster<ParticleSystem, Phase::Particles>;
    friend Driver;

    struct Hit {
        Handle<SceneObject> object;
        std::vector<ParticleContact> contacts;
    };

    void OnEnable() override;

    bool IsEmitting() const { return settings.loop || time_ < settings.duration; }
    bool IsBusy() const { return IsLive() && !finished_; }
    void Advance();
    void Emit(float seconds);
    /// `earlier` is how far back in this frame it is born, from 0 to 1.
    void Spawn(float earlier, float seconds);
    /// Ends the particle if its last stretch of `way` met something.
    void Collide(Particle& particle, const Vec3& way, std::vector<Hit>& hits) const;
    bool IsTreeDone() const;

    std::vector<Particle> particles_;
    double time_ = 0;       // since the first cycle began
    double nextBurst_ = 0;  // on that clock
    float owed_ = 0;        // the part of a particle that the rate has gathered
    std::optional<Vec3> lastPosition_;
    bool finished_ = false;
};

}  // namespace engine
