#pragma once

#include "engine/scene/SceneObject.h"

/// One shot of the automatic weapon. The monsters that it meets count its hits, in its object's name.
class Bullet : public engine::Component {
public:
    engine::Handle<engine::SceneObject> target;  // never set: a bullet does not home
    engine::Vec3 endPos{0};                      // the way that it flies in half a second

private:
    void Start() override;
    void Update() override;
};
