/*
 * Indexes the nodes under the root by name, then shows the goods that the manager lists, each at
 * the node that its row names. After that, each GiveFlower event repeats the step for one good,
 * whose new grade the manager has already set.
 */
#include "data/progression/DeadDayController.h"

#include "app/framework/EventMgr.h"
#include "data/progression/DeadDayManager.h"
#include "data/progression/ShowModel.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"

using namespace engine;

ENGINE_COMPONENT(DeadDayController);

void DeadDayController::Describe(Fields& fields) {
    fields.Require("TranPosRoot", TranPosRoot);
}

void DeadDayController::Awake() {
    // The index comes before the handler, because RefreshModel finds its nodes there.
    IndexNodes(*TranPosRoot);
    EventMgr::AddEvent(EventEnum::GiveFlower, {this, &DeadDayController::OnGiveFlower});
}

void DeadDayController::Start() {
    for (int good : DeadDayManager::Instance().GetAllSceneGoodIDs()) ShowGood(good);
}

void DeadDayController::OnDestroy() {
    EventMgr::RemoveEvent(EventEnum::GiveFlower, {this, &DeadDayController::OnGiveFlower});
}

// Walks depth first and skips an inactive child with everything under it. For a repeated name the
// first node stays, but the children of the second are still indexed.
void DeadDayController::IndexNodes(SceneObject& node) {
    if (!TranPosDic.emplace(node.Name(), node).second) Log::Error("挂载节点名字重复");
    for (SceneObject* child : node.Children()) {
        if (child->IsActiveSelf()) IndexNodes(*child);
    }
}

void DeadDayController::OnGiveFlower(const Arguments& args) {
    // The first argument must hold exactly an int, or any_cast throws.
    ShowGood(std::any_cast<int>(args.at(0)));
}

void DeadDayController::ShowGood(int sceneGoodId) {
    const cfg::GiveFlower* row = DeadDayManager::Instance().GetCfgBySceneGoodId(sceneGoodId);
    if (row) RefreshModel(row->MountRoot, row->Model);
}

void DeadDayController::RefreshModel(const std::string& MountRoot, const std::string& Model) {
    const auto node = TranPosDic.find(MountRoot);
    if (node == TranPosDic.end()) return Log::Error("场景中不存在名称为{}的节点，请检查路径", MountRoot);
    DeleteAllChildren(*node->second);
    ShowModel(Model, *node->second);
}
