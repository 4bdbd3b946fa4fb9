#pragma once

#include <functional>

#include "engine/scene/Handle.h"

namespace engine {

/// The places in a frame where systems work, in their order.
enum class Phase {
    // In each fixed step, after the components' FixedUpdate.
    Motors,
    Bodies,
    Triggers,
    // Before the components' Update.
    Input,
    // Between Update and LateUpdate.
    Timers,
    Routines,
    Tweens,
    Navigation,
    Animation,
    Particles,
    // After LateUpdate and destruction: the last word before the frame is drawn.
    Layout,
};

/// A piece of the engine that exists once per world, made on the first World::Get. Systems outlive
/// every scene object.
class System : public Tracked {
protected:
    /// Runs `work` at that point of every frame.
    void Schedule(Phase phase, std::function<void()> work);
};

}  // namespace engine
