/*
 * Changes objects over game time. The static makers capture the starting value and pass `Begin` a
 * function that applies a share of the way; `Begin` stores the state in `TweenSystem`, which
 * advances it each frame. A `Tween` is a weak handle to that state, so its methods do nothing once
 * the state has gone. Clearing the owner is the one sign of an end, be it by completion, by
 * `Cancel` or by `Join`.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

struct Tween::State {
    struct Change {
        Handle<SceneObject> target;
        float seconds;
        std::function<void(SceneObject&, float)> apply;
        Ease ease = Ease::OutQuad;
        bool done = false;
    };

    // One lost target ends the whole tween, joined changes included.
    bool IsRunning() const {
        return owner && std::ranges::all_of(changes, [](const Change& change) { return !!change.target; });
    }

    Owner owner;  // none once the tween is over
    std::vector<Change> changes;
    Action onComplete;
    double start = Time::Now();
};

namespace {

/// Holds the world's tweens.
class TweenSystem : public System {
public:
    TweenSystem() {
        Schedule(Phase::Tweens, [this] { AdvanceAll(); });
    }

    // The lasting owner of the states. Dropping one from here is what makes its handles expire.
    std::vector<std::shared_ptr<Tween::State>> tweens;

private:
    void AdvanceAll() {
        // By index: a completion may add tweens, which wait for the next frame.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            // Passes the state itself, not its place in the vector: a callback that adds a tween
            // may move the pointers, but not what they point to.
            if (tweens[i]->IsRunning()) Advance(*tweens[i]);
        }
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
    }

    static void Advance(Tween::State& tween) {
        // Measured from the start, not summed frame by frame, so no error builds up.
        const double elapsed = Time::Now() - tween.start;
        bool complete = true;
        for (auto& change : tween.changes) {
            if (change.done) continue;
            // A change of 0 seconds is done on its first advance, so the division below is not
            // reached with 0.
            change.done = elapsed >= change.seconds - Time::kRounding;
            // A finished change gets exactly 1, which lands it on the goal even if the clock is a
            // rounding short of it.
            change.apply(*change.target, change.done ? 1 : Eased(change.ease, elapsed / change.seconds));
            complete &= change.done;
        }
        if (!complete) return;
        // The owner is cleared before the action runs, so the tween already counts as over inside
        // it and is removed in this pass. The saved copy still guards the call.
        const Owner owner = std::exchange(tween.owner, nullptr);
        if (tween.onComplete) Guard(owner, tween.onComplete);
    }
};

Vec3 WithY(const Vec3& v, float y) {
    return {v.x, y, v.z};
}

}  // namespace

Tween Tween::Begin(Owner owner, SceneObject& target, float seconds,
                   std::function<void(SceneObject&, float)> apply) {
    const auto state = std::make_shared<State>(State{owner, {{target, seconds, std::move(apply)}}});
    World::Get<TweenSystem>().tweens.push_back(state);
    return Tween(state);
}

// The start is captured when the tween is made, not when it first advances.
Tween Tween::Move(Owner owner, SceneObject& target, const Vec3& to, float seconds) {
    return Begin(owner, target, seconds, [from = target.Position(), to](SceneObject& object, float t) {
        object.SetPosition(glm::mix(from, to, t));
    });
}

Tween Tween::MoveY(Owner owner, SceneObject& target, float to, float seconds) {
    return Begin(owner, target, seconds, [from = target.Position().y, to](SceneObject& object, float t) {
        // Reads the position afresh, so that x and z can be moved by others meanwhile.
        object.SetPosition(WithY(object.Position(), glm::mix(from, to, t)));
    });
}

Tween Tween::LocalMove(Owner owner, SceneObject& target, const Vec3& to, float seconds) {
    return Begin(owner, target, seconds, [from = target.LocalPosition(), to](SceneObject& object, float t) {
        object.SetLocalPosition(glm::mix(from, to, t));
    });
}

Tween Tween::LocalMoveY(Owner owner, SceneObject& target, float to, float seconds) {
    return Begin(owner, target, seconds, [from = target.LocalPosition().y, to](SceneObject& object, float t) {
        object.SetLocalPosition(WithY(object.LocalPosition(), glm::mix(from, to, t)));
    });
}

Tween Tween::Scale(Owner owner, SceneObject& target, const Vec3& to, float seconds) {
    return Begin(owner, target, seconds, [from = target.LocalScale(), to](SceneObject& object, float t) {
        object.SetLocalScale(glm::mix(from, to, t));
    });
}

Tween Tween::Jump(Owner owner, SceneObject& target, const Vec3& to, float height, int jumps, float seconds) {
    const auto fly = [from = target.Position(), to, height, jumps](SceneObject& object, float t) {
        // The place within the present arc, from 0 to 1. With two jumps, t = 0.25 gives 0.5, the
        // top, where 4 * 0.5 * 0.5 makes the rise exactly `height`. At t = 1 it is 0 again, so the
        // last jump lands on the goal.
        const float arc = glm::fract(t * jumps);
        object.SetPosition(glm::mix(from, to, t) + kUp * (4 * height * arc * (1 - arc)));
    };
    // An eased share would make the jumps differ in length and time.
    return Begin(owner, target, seconds, fly).WithEase(Ease::Linear);
}

// Reaches the changes held at this moment, so the order matters: called after `Join` it also
// replaces the ease of what was taken in.
Tween Tween::WithEase(Ease ease) const {
    if (const auto state = state_.lock()) {
        for (auto& change : state->changes) change.ease = ease;
    }
    return *this;
}

// The changes are copied over and from then on timed from this tween's start. `other` is ended
// without completing, and an action set on it is not carried along, so set the action on the tween
// that stays.
Tween Tween::Join(const Tween& other) const {
    const auto state = state_.lock(), joined = other.state_.lock();
    // Joining a tween to itself must be ruled out: it would insert the vector into itself and then
    // end the tween.
    if (state && joined && state != joined) {
        state->changes.insert(state->changes.end(), joined->changes.begin(), joined->changes.end());
        joined->owner = nullptr;
    }
    return *this;
}

// There is room for one action; a later call replaces the earlier.
Tween Tween::OnComplete(Action action) const {
    if (const auto state = state_.lock()) state->onComplete = std::move(action);
    return *this;
}

bool Tween::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

// The state stays in the system until its next pass, but is no longer advanced.
void Tween::Cancel() {
    if (const auto state = state_.lock()) state->owner = nullptr;
}

}  // namespace engine
