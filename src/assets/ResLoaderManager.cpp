/*
 * Starts the resource kit and creates UI objects from templates loaded by the game-wide loader; a
 * missing template gives an empty handle.
 */
#include "assets/ResLoaderManager.h"

#include "assets/ResMgr.h"
#include "engine/scene/Template.h"

using namespace engine;

void ResLoaderManager::Init() {
    ResSystem::Init();
}

Handle<SceneObject> ResLoaderManager::LoadUI(std::string_view name, SceneObject* parent) {
    const Ref<Template> layout = LoadAsset<Template>(name);
    if (!layout) return nullptr;
    SceneObject& object = Instantiate(layout, parent);
    object.ResetLocalPose();
    return object;
}
