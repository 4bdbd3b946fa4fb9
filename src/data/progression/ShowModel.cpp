/*
 * Instantiates a template only when its load gave one, so a failed load leaves the node as it was.
 */
#include "data/progression/ShowModel.h"

#include "assets/ResLoaderManager.h"
#include "engine/scene/Template.h"

using namespace engine;

void ShowModel(std::string_view name, SceneObject& node) {
    if (const auto model = LoadAsset<Template>(name)) Instantiate(model, &node);
}
