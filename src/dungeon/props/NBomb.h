#pragma once

#include <map>

#include "dungeon/props/PropEffect.h"

/// A bomb that blasts the monsters inside its trigger when its fuse has burnt down.
class NBomb : public engine::Component {
public:
    /// Lights the fuse, which burns in real time.
    void InitValue(const PropData& propData);

    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::Template> bombEffect;  // must end by itself

private:
    void Awake() override;

    void Explode();

    PropData _propData;
    std::map<int, engine::Handle<engine::SceneObject>> _harmObj;  // monsters, by their collider's object id
};
