#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

/// Keeps a text in the world at its parent's origin, turned the way the camera looks.
class TextLookAt : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::Camera> mCamera;  // the main camera unless set

private:
    void Start() override;
    void Update() override;
};
