#pragma once

#include <optional>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Time.h"

namespace engine {

/// Where particles are born, about their system's object. A disc and a ring lie flat.
enum class EmitterShape { Sphere, Disc, Ring, Box };
EnumNames NamesOf(EmitterShape);

/// How a particle is turned: any way, upright, with its top to the camera, or with +z along its flight.
enum class Facing { Tumble, Upright, Camera, Flight };
EnumNames NamesOf(Facing);

/// What particles run into. One that hits something ends there.
struct ParticleCollision {
    void Describe(Fields& fields);

    Layers layers;
    float radius = 0.1f;
    bool triggers = false;  // trigger colliders count too
};

/// How a system's particles are born, move and look (docs/content/particles.md). Each Vec2 is a range
/// that every particle draws from.
struct ParticleSettings {
    static constexpr int kMostParticles = 2000;  // at a time in one system

    void Describe(Fields& fields);

    float delay = 0;     // seconds before the first cycle
    float duration = 1;  // seconds of a cycle
    bool loop = false;
    int burst = 0;   // particles at the start of each cycle
    float rate = 0;  // particles a second throughout it

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    Vec3 box{1};
    Vec3 direction = kUp;
    float spread = 0;  // degrees off the direction; 180 is every way

    Vec2 life{1};       // seconds
    Vec2 speed{0};      // along the direction
    Vec2 outward{0};    // speed away from the emitter's centre
    Vec2 size{1};       // scale of the mesh
    Vec2 spin{0};       // degrees a second, either way round
    float gravity = 0;  // units a second squared, downwards
    float drag = 0;     // the speed falls to a third in 1 / drag seconds

    Vec3 stretch{1};  // the mesh's proportions
    Facing facing = Facing::Tumble;
    std::vector<Color> colors{Color{}};  // each particle takes one
    // Factors at evenly spaced times of a particle's life.
    std::vector<Color> colorOverLife{Color{}};
    std::vector<float> sizeOverLife{1};

    bool local = false;  // particles move with the object
    bool destroyWhenDone = false;
    Clock clock = Clock::Game;
    std::optional<ParticleCollision> collision;
};

}  // namespace engine
