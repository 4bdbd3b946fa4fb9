/*
 * Turns a component's flags into its callbacks: SetEnabled and TearDown change a flag, then
 * Refresh calls whatever is due.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Guard.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::Destroy() {
    SceneGraph::Current().DestroyLater(*this);
}

std::string Component::Where() const {
    return object_->Path() + " (" + Tracked::Where() + ")";
}

void Component::Refresh() {
    if (!awake_ && !ending_ && object_->IsActive()) {
        awake_ = true;
        Guard(this, [this] { Awake(); });
    }
    // Worked out after Awake, which may itself have changed enabled_.
    const bool live = enabled_ && !ending_ && object_->IsActive();
    if (live == live_) return;
    // Stored before the callback, so that a SetEnabled inside it compares with the new state.
    live_ = live;
    if (live && !started_) SceneGraph::Current().QueueStart(*this);
    Guard(this, [this] { live_ ? OnEnable() : OnDisable(); });
}

void Component::TearDown() {
    if (ending_) return;
    ending_ = true;
    // With ending_ set this can only disable, so OnDisable comes before OnDestroy.
    Refresh();
    if (awake_) Guard(this, [this] { OnDestroy(); });
}

}  // namespace engine
