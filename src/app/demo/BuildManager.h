#pragma once

#include "engine/scene/SceneObject.h"

/// Loads the first scene when F1 is pressed.
class BuildManager : public engine::Component {
public:
    engine::Handle<engine::SceneObject> WebGLCanvas, WarningPanel;

    void Describe(engine::Fields& fields) override;

private:
    void Update() override;
};
