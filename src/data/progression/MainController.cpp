/*
 * Looks up the role's node by its scene path in Awake and, if it was found, hangs the model there
 * in Start.
 */
#include "data/progression/MainController.h"

#include "data/progression/ShowModel.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneGraph.h"

using namespace engine;

ENGINE_COMPONENT(MainController);

void MainController::Awake() {
    RoleRootTran = SceneGraph::Current().Find(RoleRoot);
}

void MainController::LoadMainShowRole() {
    if (RoleRootTran) ShowModel(MainShowRoleModel, *RoleRootTran);
}
