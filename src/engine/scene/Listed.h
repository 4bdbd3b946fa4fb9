#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

/// Base of a component class T whose live members can be walked without searching the scene. A
/// subclass that overrides OnEnable or OnDisable calls these too.
template <class T>
class Listed : public Component {
public:
    /// In no particular order, though in the same one in every run.
    static const std::vector<T*>& Live() { return World::Get<List>().members; }

protected:
    /// The live one that was made last, or none.
    static T* Newest() {
        T* newest = nullptr;
        for (T* member : Live()) {
            if (!newest || member->Id() > newest->Id()) newest = member;
        }
        return newest;
    }

    void OnEnable() override {
        std::vector<T*>& members = World::Get<List>().members;
        place_ = members.size();
        members.push_back(static_cast<T*>(this));
    }
    void OnDisable() override {
        std::vector<T*>& members = World::Get<List>().members;
        if (place_ >= members.size() || members[place_] != this) return;
        members[place_] = members.back();
        static_cast<Listed*>(members[place_])->place_ = place_;
        members.pop_back();
    }

private:
    struct List : System {
        std::vector<T*> members;
    };

    size_t place_ = 0;
};

}  // namespace engine
