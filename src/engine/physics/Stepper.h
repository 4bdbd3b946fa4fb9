#pragma once

#include <vector>

#include "engine/scene/Guard.h"
#include "engine/scene/System.h"

namespace engine {

/// Calls `Step` on each live component of a kind in one phase, in the order in which they were added.
template <class T, auto kPhase>
class Stepper : public System {
public:
    Stepper() {
        Schedule(kPhase, [this] { StepAll(); });
    }

    void Add(T& component) { components_.emplace_back(component); }

private:
    void StepAll() {
        std::erase_if(components_, [](const auto& component) { return !component; });
        // By index, since a step may add more.
        for (size_t i = 0; i < components_.size(); ++i) {
            T* component = components_[i].Get();
            if (component && component->IsLive()) Guard(component, [component] { component->Step(); });
        }
    }

    std::vector<Handle<T>> components_;
};

}  // namespace engine
