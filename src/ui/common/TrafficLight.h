#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// Shows exactly one of its object's children.
class TrafficLight : public engine::Component {
public:
    /// Ignores an id that is no child's index.
    void SetCurID(int id);
    void SetId(int id) { SetCurID(id); }
    /// Takes the object's children anew and shows only the current one.
    void InitChild();

private:
    void Awake() override { InitChild(); }
    void OnChildrenChanged() override { InitChild(); }

    std::vector<engine::Handle<engine::SceneObject>> childs;
    int curid = 0;
};
