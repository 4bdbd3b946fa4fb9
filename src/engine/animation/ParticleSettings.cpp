/*
 * Names the emitter's choices for content and reads the settings, then checks the limits that
 * `Particle` and `ParticleSystem` rely on when they draw, divide and index.
 */
#include "engine/animation/ParticleSettings.h"

namespace engine {

EnumNames NamesOf(EmitterShape) {
    return {"Sphere", "Disc", "Ring", "Box"};
}

EnumNames NamesOf(Facing) {
    return {"Tumble", "Upright", "Camera", "Flight"};
}

void ParticleCollision::Describe(Fields& fields) {
    fields("layers", layers);
    fields("radius", radius);
    fields("triggers", triggers);
}

void ParticleSettings::Describe(Fields& fields) {
    fields("delay", delay);
    fields("duration", duration);
    fields("loop", loop);
    fields("burst", burst);
    fields("rate", rate);
    fields("shape", shape);
    fields("radius", radius);
    fields("box", box);
    fields("direction", direction);
    fields("spread", spread);
    fields("life", life);
    fields("speed", speed);
    fields("outward", outward);
    fields("size", size);
    fields("spin", spin);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("stretch", stretch);
    fields("facing", facing);
    fields("colors", colors);
    fields("colorOverLife", colorOverLife);
    fields("sizeOverLife", sizeOverLife);
    fields("local", local);
    fields("destroyWhenDone", destroyWhenDone);
    fields("collision", collision);
    // Content gives a yes or no, which becomes the choice of clock here.
    clock = fields.ValueOr("realTime", false) ? Clock::Real : Clock::Game;

    // Written as a negation so that NaN fails too. `life` divides a particle's age, and `duration`
    // moves a looping system on to its next burst.
    if (!(duration > 0 && life.x > 0 && life.y > 0)) fields.Fail("\"duration\" and \"life\" must be above 0");
    // Bounds a burst and a second's worth of particles; the number alive at once is held down in
    // `ParticleSystem::Spawn`.
    if (burst > kMostParticles || rate > kMostParticles) fields.Fail("that is too many particles");
    // `Particle::Draw` picks an index into `colors`, so there must be one to pick.
    if (colors.empty() || colorOverLife.empty() || sizeOverLife.empty())
        fields.Fail("a list of colours or sizes needs at least one");
    // The collision cast takes particle positions as world positions, which local ones are not.
    if (collision && local) fields.Fail("local particles cannot collide");
}

}  // namespace engine
