#pragma once

#include "engine/animation/ParticleSettings.h"

namespace engine {

class RandomGenerator;

/// One particle, in the world's space or in that of its system's object.
struct Particle {
    /// A new one about the origin.
    static Particle Draw(const ParticleSettings& settings, RandomGenerator& random);

    /// Carries it from an object's space into the world's.
    void Transform(const Mat4& matrix);
    /// Returns the way that it goes in that time.
    Vec3 Fly(const ParticleSettings& settings, float seconds);

    /// In degrees.
    float Turn() const { return angle + spin * age; }
    Quat Rotation(Facing facing) const;
    Vec3 Scale(const ParticleSettings& settings) const;
    Color Tint(const ParticleSettings& settings) const;

    Vec3 position, velocity;
    Vec3 axis;          // that it tumbles about
    float angle, spin;  // degrees, and degrees a second
    float size;
    float age, life;  // seconds
    Color color;
};

}  // namespace engine
