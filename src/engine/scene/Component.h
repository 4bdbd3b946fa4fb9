#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Timer.h"

namespace engine {

class Fields;
class SceneObject;

/// A behaviour or a piece of data on a scene object. Its constructor must do nothing but set
/// defaults, because `pack` builds components only to check their fields.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsLive() const { return live_; }
    /// Grows with creation order.
    int64_t Id() const { return id_; }

    /// Removes this component at the end of the frame.
    void Destroy();

    /// Declares the fields that content may set: `fields("speed", speed);`.
    virtual void Describe(Fields&) {}

    // Timers that end with this component.
    Timer After(float seconds, Action action, Clock clock = Clock::Game) {
        return Timer::After(this, seconds, std::move(action), clock);
    }
    Timer Every(float seconds, Action action, Clock clock = Clock::Game) {
        return Timer::Every(this, seconds, std::move(action), clock);
    }
    Timer EachFrame(Action action) { return Timer::EachFrame(this, std::move(action)); }

    std::string Where() const override;

protected:
    /// Once, when the object is first active, with every field already set.
    virtual void Awake() {}
    /// Whenever the component becomes live, and ceases to be.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, at the beginning of the first frame in which it is live.
    virtual void Start() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnChildrenChanged() {}
    /// The object's world pose has changed since it was last read. Note it and read the pose later:
    /// until it is read there is no further call.
    virtual void OnMoved() {}

private:
    friend class SceneObject;
    friend class SceneGraph;
    friend class TemplateBuilder;

    enum Tick : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    // A component that does not override one of these drops out of its list at the first call.
    virtual void FixedUpdate() { ticks_ &= ~kFixedUpdate; }
    virtual void Update() { ticks_ &= ~kUpdate; }
    virtual void LateUpdate() { ticks_ &= ~kLateUpdate; }

    /// Wakes, enables or disables to match the flags.
    void Refresh();
    void TearDown();

    SceneObject* object_ = nullptr;
    int64_t id_ = 0;
    uint8_t ticks_ = kFixedUpdate | kUpdate | kLateUpdate;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool ending_ = false;
};

/// Adds a component to a list that is in creation order, but for the handles in it that are gone.
template <class T>
void InsertInCreationOrder(std::vector<Handle<T>>& list, T& component) {
    auto place = list.end();
    while (place != list.begin() && (!place[-1] || place[-1]->Id() > component.Id())) --place;
    list.emplace(place, component);
}

}  // namespace engine
