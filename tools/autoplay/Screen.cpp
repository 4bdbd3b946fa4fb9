/*
 * Answers what is open and what can be clicked, by walking the panel tree and asking the UI system
 * which control lies at a point.
 */
#include "autoplay/Screen.h"

#include "app/GameManager.h"
#include "app/procedures/Procedures.h"
#include "engine/ui/Control.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

bool IsInRun() {
    const auto& flow = GameManager::Procedure;
    return flow && (flow->IsIn<ProcedureBattle>() || flow->IsIn<ProcedureBattleTest>());
}

std::vector<SceneObject*> OpenPanels() {
    std::vector<SceneObject*> panels;
    // Panels are the grandchildren of the root, one level below its layers.
    for (const SceneObject* layer : PanelManager::Root().Children()) {
        for (SceneObject* child : layer->Children()) {
            if (child->IsActive() && child->Get<Panel>()) panels.push_back(child);
        }
    }
    return panels;
}

SceneObject* FindWidget(std::string_view path) {
    const size_t slash = path.find('/');
    for (SceneObject* panel : OpenPanels()) {
        // Without a slash the whole path is the panel's name. Only the first open panel of that
        // name is searched.
        if (panel->Name() != path.substr(0, slash)) continue;
        return slash == path.npos ? panel : panel->Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool IsReachable(const SceneObject* control) {
    if (!control || !control->IsActive()) return false;
    const Vec2 middle = ScreenArea(*control).Centre();
    const Control* reached = UiSystem::Current().ControlAt(middle);
    // Another control on top, even a child of this one, makes it unreachable.
    return reached && &reached->Object() == control &&
           Area{{0, 0}, World::Current().screenSize}.Contains(middle);
}
