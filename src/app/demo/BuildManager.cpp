/*
 * Asks the world for scene 0 when F1 goes down; the two handles are just described as fields.
 */
#include "app/demo/BuildManager.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

using namespace engine;

ENGINE_COMPONENT(BuildManager);

void BuildManager::Describe(Fields& fields) {
    fields("WebGLCanvas", WebGLCanvas);
    fields("WarningPanel", WarningPanel);
}

void BuildManager::Update() {
    if (Input::Current().WentDown(Key::F1)) World::Current().LoadScene(0);
}
