#include "hotupdate/MainConfig.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneGraph.h"

using namespace engine;

ENGINE_COMPONENT(MainConfig);

void MainConfig::Start() {
    common = SceneGraph::Current().Find("Common");
    commonConfirm = common->Child<CommonConfirm>(CommonConfirm::NAME);
    hotFixedPanel = common->Child<HotFixedPanel>(HotFixedPanel::NAME);
    hotFixedPanel->OnInit();
    commonConfirm->OnInit();
}
