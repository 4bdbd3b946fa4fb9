/*
 * Turns, scales, shifts and tints an object once, in Awake, by amounts drawn from one generator.
 * Its seed comes from the object's x and z alone, so copies stacked above each other look alike.
 * The order of the draws is part of the look: one that is added or moved changes those after it.
 */
#include "engine/graphics/Variation.h"

#include <cmath>
#include <glm/gtc/noise.hpp>

#include "engine/core/RandomGenerator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/ComponentType.h"

namespace engine {

ENGINE_COMPONENT(Variation);

namespace {

constexpr float kPlacesPerUnit = 8;
constexpr float kPatchWidth = 7;  // units

// Snaps to an eighth of a unit: x = 1.5 gives 12 in the upper 32 bits, and z fills the lower.
uint64_t SeedAt(const Vec2& place) {
    // Unlike a cast, lround is defined for a place of any size.
    const auto bitsOf = [](float along) {
        return static_cast<uint32_t>(std::lround(along * kPlacesPerUnit));
    };
    return uint64_t{bitsOf(place.x)} << 32 | bitsOf(place.y);
}

}  // namespace

void Variation::Describe(Fields& fields) {
    fields("height", height);
    fields("shift", shift);
    fields("lean", lean);
    fields("shade", shade);
    fields("patches", patches);
}

void Variation::Awake() {
    SceneObject& object = Object();
    const Vec2 place(object.Position().x, object.Position().z);
    RandomGenerator random(SeedAt(place));
    const auto upTo = [&](float most) { return random.Range(-most, most); };

    const float yaw = 90 * static_cast<float>(random.Range(0, 4));
    object.SetLocalRotation(FromEuler({upTo(lean), yaw + upTo(lean), upTo(lean)}) * object.LocalRotation());
    object.SetLocalScale(object.LocalScale() * Vec3(1, 1 + upTo(height), 1));
    object.SetLocalPosition(object.LocalPosition() + Vec3{upTo(shift), 0, upTo(shift)});

    if (MeshRenderer* renderer = object.Get<MeshRenderer>()) {
        const float light = 1 + upTo(shade);
        // Noise of 0 mixes in 40% of the patch colour, -0.4 or less none, and 0.6 or more the
        // whole.
        const Color patch = Mix(Color(), patches, Clamp01(0.4f + glm::perlin(place / kPatchWidth)));
        renderer->material.tint = renderer->material.tint * patch * Color{light, light, light, 1};
    }
}

}  // namespace engine
