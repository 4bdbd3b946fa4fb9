#pragma once

#include <memory>

#include "engine/animation/Ease.h"
#include "engine/scene/Timer.h"

namespace engine {

class SceneObject;

/// An object's change from how it stands now to a goal, on game time, active or not. It ends without
/// completing when its owner or its target goes; the Tween itself need not be kept. Where two tweens
/// change the same thing, the later one shows.
class Tween {
public:
    Tween() = default;

    // These slow down towards their goal (Ease::OutQuad). The "Y" ones leave the other axes alone.
    static Tween Move(Owner owner, SceneObject& target, const Vec3& to, float seconds);
    static Tween MoveY(Owner owner, SceneObject& target, float to, float seconds);
    static Tween LocalMove(Owner owner, SceneObject& target, const Vec3& to, float seconds);
    static Tween LocalMoveY(Owner owner, SceneObject& target, float to, float seconds);
    static Tween Scale(Owner owner, SceneObject& target, const Vec3& to, float seconds);
    /// At an even pace, in `jumps` arcs that rise `height` above the straight line.
    static Tween Jump(Owner owner, SceneObject& target, const Vec3& to, float height, int jumps,
                      float seconds);

    Tween WithEase(Ease ease) const;
    /// Takes `other` in, to run side by side: this tween completes when both have.
    Tween Join(const Tween& other) const;
    Tween OnComplete(Action action) const;

    bool IsRunning() const;
    /// Leaves the target where it is, and does not complete.
    void Cancel();

    struct State;

private:
    explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

    /// `apply` is given the share of the way, from 0 to 1.
    static Tween Begin(Owner owner, SceneObject& target, float seconds,
                       std::function<void(SceneObject&, float)> apply);

    std::weak_ptr<State> state_;
};

}  // namespace engine
