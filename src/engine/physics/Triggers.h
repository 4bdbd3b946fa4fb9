#pragma once

#include <vector>

#include "engine/physics/ColliderIndex.h"
#include "engine/scene/Signal.h"

namespace engine {

/// Who listens to a collider, and what is inside it.
class TriggerWatch {
public:
    struct Visitor {
        int64_t id;
        int64_t arrival;
        Handle<Collider> collider;
    };

    Signal<Collider&> entered, stayed, left;
    std::vector<Visitor> inside;  // in creation order
};

/// Finds, at every fixed step, what enters and leaves the colliders that have listeners, and tells them.
class Triggers : public System {
public:
    Triggers();

    void Add(Collider& collider);

private:
    struct Report {
        Handle<Collider> watched, other;
        Signal<Collider&> TriggerWatch::*signal;
    };

    void Step();
    void FindVisitors(const Collider& watched);
    void CompareVisitors(Collider& watched);
    static void Send(const Report& report);

    ColliderIndex& index_;
    std::vector<Handle<Collider>> watched_;  // in creation order
    // Kept between steps only for their memory.
    ColliderIndex::Found near_;
    std::vector<TriggerWatch::Visitor> visitors_;
    std::vector<Report> reports_;
};

}  // namespace engine
