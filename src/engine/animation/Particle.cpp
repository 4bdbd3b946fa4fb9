/*
 * Holds the life of a single particle: `Draw` rolls its starting values about the origin,
 * `Transform` can carry it into the world, and `Fly` then ages and moves it step by step. Its
 * rotation, scale and tint are not stored but worked out from its age whenever they are asked for.
 */
#include "engine/animation/Particle.h"

#include <cmath>

#include "engine/core/Gradient.h"
#include "engine/core/RandomGenerator.h"

namespace engine {
namespace {

constexpr float kFullTurn = 360;

float Within(const Vec2& range, RandomGenerator& random) {
    return random.Range(range.x, range.y);
}

Vec3 OnUnitRing(RandomGenerator& random) {
    const float angle = random.Range(0.0f, 2 * kPi);
    return {std::sin(angle), 0, std::cos(angle)};
}

/// Evenly over the cap of a sphere.
Vec3 WithinCone(const Vec3& axis, float degrees, RandomGenerator& random) {
    // Equal bands of height have equal area on a sphere, so an even draw of the height covers the
    // cap evenly. 60 degrees draws from 0.5 to 1, and 180 from -1 to 1, the whole sphere.
    const float height = random.Range(std::cos(glm::radians(degrees)), 1.0f);
    const Vec3 aboutUp = OnUnitRing(random) * std::sqrt(Clamp01(1 - height * height)) + kUp * height;
    return axis == kUp ? aboutUp : FromToRotation(kUp, axis) * aboutUp;
}

/// A place in the emitter's shape at size 1.
Vec3 WithinShape(EmitterShape shape, RandomGenerator& random) {
    switch (shape) {
        case EmitterShape::Sphere: return random.InsideUnitSphere();
        case EmitterShape::Ring: return OnUnitRing(random);
        case EmitterShape::Box: return Vec3{random.Value(), random.Value(), random.Value()} - 0.5f;
        case EmitterShape::Disc: break;
    }
    // The root makes up for the greater area further out: a quarter of the draws fall below 0.25
    // and land within half the radius, which is a quarter of the disc.
    const float distance = std::sqrt(random.Value());
    return OnUnitRing(random) * distance;
}

}  // namespace

Particle Particle::Draw(const ParticleSettings& settings, RandomGenerator& random) {
    const Vec3 place = WithinShape(settings.shape, random);
    const Vec3 heading = WithinCone(settings.direction, settings.spread, random);
    Particle particle{};
    // The unit box runs from -0.5 to 0.5, so `box` holds full lengths, while `radius` is a true
    // radius.
    particle.position = place * (settings.shape == EmitterShape::Box ? settings.box : Vec3(settings.radius));
    particle.velocity = heading * Within(settings.speed, random);
    particle.velocity += Normalized(place) * Within(settings.outward, random);
    particle.axis = WithinCone(kUp, kFullTurn / 2, random);
    particle.angle = random.Range(0.0f, kFullTurn);
    particle.spin = Within(settings.spin, random);
    // A coin toss, so that a range of positive spins turns particles both ways.
    if (random.Range(0, 2) == 0) particle.spin = -particle.spin;
    particle.size = Within(settings.size, random);
    particle.life = Within(settings.life, random);
    particle.color = settings.colors[random.Range(0, static_cast<int>(settings.colors.size()))];
    return particle;
}

// With w at 1 the position takes on the object's translation; with w at 0 the velocity is just
// turned and scaled. The size follows the length of the matrix's x column alone.
void Particle::Transform(const Mat4& matrix) {
    position = matrix * Vec4(position, 1);
    velocity = matrix * Vec4(velocity, 0);
    size *= glm::length(Vec3(matrix[0]));
}

// Dividing by the drag, rather than subtracting it, can't turn the velocity round however long the
// step: drag 2 over 0.5 seconds halves it. The way uses the mean of the old and new velocities,
// which is exact for gravity without drag.
Vec3 Particle::Fly(const ParticleSettings& settings, float seconds) {
    const Vec3 before = velocity;
    velocity = (velocity - kUp * (settings.gravity * seconds)) / (1 + settings.drag * seconds);
    age += seconds;
    const Vec3 way = (before + velocity) * (seconds / 2);
    position += way;
    return way;
}

Quat Particle::Rotation(Facing facing) const {
    if (facing == Facing::Flight) return LookRotation(velocity);
    return AngleAxis(Turn(), facing == Facing::Upright ? kUp : axis);
}

// `life` is a divisor here and in `Tint`, which is why the settings demand that it be above 0.
Vec3 Particle::Scale(const ParticleSettings& settings) const {
    return settings.stretch * size * GradientAt(settings.sizeOverLife, age / life);
}

Color Particle::Tint(const ParticleSettings& settings) const {
    return color * GradientAt(settings.colorOverLife, age / life);
}

}  // namespace engine
