#pragma once

#include <map>
#include <string>

#include "app/framework/Arguments.h"
#include "engine/scene/SceneObject.h"

/// Shows each of the memorial's goods at its node, in the model of its current grade.
class DeadDayController : public engine::Component {
public:
    /// Every `MountRoot` of the table names an active node at or under this one. No name may repeat.
    engine::Handle<engine::SceneObject> TranPosRoot;

    void OnGiveFlower(const Arguments& args);
    /// Replaces whatever stands at the node of that name.
    void RefreshModel(const std::string& MountRoot, const std::string& Model);
    static void DeleteAllChildren(engine::SceneObject& node) { node.DestroyChildrenNow(); }

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void IndexNodes(engine::SceneObject& node);
    void ShowGood(int sceneGoodId);

    std::map<std::string, engine::Handle<engine::SceneObject>> TranPosDic;
};
