#pragma once

#include "engine/scene/SceneObject.h"

/// Keeps its object at the offset from a target at which the scene placed it. It never turns.
class FollowCamera : public engine::Component {
public:
    static inline engine::Handle<FollowCamera> Instance;

    void Describe(engine::Fields& fields) override;

    engine::Vec3 CameraOffset{0};
    engine::Handle<engine::SceneObject> target;
    bool isFollow = false;

private:
    void Awake() override;
    void LateUpdate() override;
};
