/*
 * Runs an emitter from the moment it is enabled until it is done. `OnEnable` resets the state and
 * joins the roster, which calls `Advance` while the system is busy. `Advance` moves the particles,
 * drops the dead, emits new ones and then reports hits. `Draw` reads the result without changing
 * it.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Physics.h"
#include "engine/scene/ComponentType.h"

namespace engine {

ENGINE_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
    fields("mesh", mesh);
    fields("material", material);
    settings.Describe(fields);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    particles_.clear();
    // A delay of 2 starts the clock at -2, and nothing is emitted before it reaches 0.
    time_ = -settings.delay;
    nextBurst_ = 0;
    owed_ = 0;
    lastPosition_.reset();
    finished_ = false;
    // Must come after `finished_` is cleared, as the roster turns away a member that is not busy.
    World::Get<Driver>().Add(*this);
}

void ParticleSystem::Advance() {
    const float seconds = Time::Delta(settings.clock);
    if (seconds == 0) return;
    std::vector<Hit> hits;
    for (Particle& particle : particles_) {
        const Vec3 way = particle.Fly(settings, seconds);
        if (settings.collision) Collide(particle, way, hits);
    }
    // Also removes those that `Collide` has just ended by setting their age to their life.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (IsEmitting()) Emit(seconds);

    // Listeners run game code, so they are called once the walk over `particles_` is over. An
    // earlier listener may have destroyed a later hit's object, hence the test.
    for (const Hit& hit : hits) {
        if (hit.object) collided.Send(*hit.object, hit.contacts);
    }
    // Being finished makes the system no longer busy, so the roster lets it go. One that is to
    // destroy its object first waits for the systems in its children.
    finished_ = settings.destroyWhenDone ? IsTreeDone() : IsDone();
    if (finished_ && settings.destroyWhenDone) Object().Destroy();
}

void ParticleSystem::Emit(float seconds) {
    const double end = settings.loop ? std::numeric_limits<double>::max() : settings.duration;
    // The part of this frame that lies between 0 and the end. Going from -0.1 to 0.15 gives 0.15
    // seconds of emission, not 0.25.
    const double emitting = std::clamp(time_ + seconds, 0.0, end) - std::clamp(time_, 0.0, end);
    time_ += seconds;
    // Without a loop, `end` equals the duration, so after the burst at 0 `nextBurst_` is no longer
    // below it and no other follows.
    if (time_ >= nextBurst_ && nextBurst_ < end) {
        nextBurst_ += settings.duration;
        for (int i = 0; i < settings.burst; ++i) Spawn(0, seconds);
    }
    // The fraction carries over between frames: a rate of 50 over 0.03 seconds owes 1.5, so one is
    // born and 0.5 stays owed.
    owed_ += static_cast<float>(settings.rate * emitting);
    const int count = static_cast<int>(owed_);
    owed_ -= count;
    // Spreads the births over the frame: four get 0, 0.25, 0.5 and 0.75 of it as a head start.
    for (int i = 0; i < count; ++i) Spawn(static_cast<float>(i) / count, seconds);
    lastPosition_ = Object().Position();
}

void ParticleSystem::Spawn(float earlier, float seconds) {
    // At the limit new particles are dropped, not queued.
    if (std::ssize(particles_) >= ParticleSettings::kMostParticles) return;
    Particle particle = Particle::Draw(settings, settings.collision ? Random() : LookRandom());
    if (!settings.local) {
        particle.Transform(Object().Matrix());
        // Spread along the way that the object has come, so that a fast trail has no gaps.
        if (lastPosition_) particle.position += (*lastPosition_ - Object().Position()) * earlier;
    }
    // Makes up for the time since its birth: one born half a frame ago flies half a frame at once.
    particle.Fly(settings, earlier * seconds);
    particles_.push_back(particle);
}

void ParticleSystem::Collide(Particle& particle, const Vec3& way, std::vector<Hit>& hits) const {
    const ParticleCollision& collision = *settings.collision;
    // `Fly` has already moved the particle, so the sweep starts from where it was before.
    const auto cast =
        Physics::SphereCast(particle.position - way, collision.radius, way, glm::length(way),
                            collision.layers, collision.triggers ? Include::TriggersToo : Include::Solids);
    if (!cast) return;
    particle.age = particle.life;
    const Handle<SceneObject> object = cast->collider->Object();
    // Particles that hit the same object share one entry, so that its signal goes out once with
    // all their contacts.
    const auto known = std::ranges::find(hits, object, &Hit::object);
    Hit& hit = known != hits.end() ? *known : hits.emplace_back(Hit{object});
    hit.contacts.push_back({cast->point, cast->normal});
}

bool ParticleSystem::IsTreeDone() const {
    return IsDone() &&
           std::ranges::all_of(Object().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsDone);
}

void ParticleSystem::Draw(DrawList& list) const {
    if (particles_.empty()) return;
    const Mat4 space = settings.local ? Object().DrawnMatrix() : Mat4(1);
    // A mesh that faces the camera is given a position and a scale, not a matrix, so the object's
    // scale has to be passed on by hand.
    const float spaceScale = glm::length(Vec3(space[0]));
    for (const Particle& particle : particles_) {
        const Vec3 scale = particle.Scale(settings);
        const Color tint = particle.Tint(settings);
        if (settings.facing == Facing::Camera) {
            const Vec3 position = space * Vec4(particle.position, 1);
            list.AddFacingCamera(mesh, material, position, scale * spaceScale, particle.Turn(), tint);
        } else {
            const Mat4 pose = Compose(particle.position, particle.Rotation(settings.facing), scale);
            list.Add(mesh, material, space * pose, tint);
        }
    }
}

}  // namespace engine
