#include "app/procedures/SceneMgr.h"

#include "app/framework/SingleTon.h"
#include "engine/scene/World.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

struct SceneState : SingleTon<SceneState> {
    SceneName curScene = SceneName::Start;
    Lifetime waitingAction;
};

}  // namespace

void SceneMgr::LoadScene(SceneName sceneName, std::function<void()> successAction) {
    SceneState& state = SceneState::Instance();
    // A second request in one frame replaces the first load, whose action must not linger for a later one.
    state.waitingAction.Reset();
    World::Current().LoadScene(static_cast<int>(sceneName));
    // The old panels stay until the load: a second click would pay for another run, or leave the paid one.
    UiSystem::Current().DropRemainingClicks();
    if (!successAction) {
        state.curScene = sceneName;
        return;
    }
    World::Current().sceneLoaded.Add(state.waitingAction, [&state, sceneName, successAction](int buildIndex) {
        if (buildIndex != static_cast<int>(sceneName)) return;
        state.waitingAction.Reset();
        PanelManager::CloseAll();
        successAction();
        state.curScene = sceneName;
    });
}

void SceneMgr::LoadSceneAsync(SceneName sceneName) {
    LoadScene(sceneName, nullptr);
}

SceneName SceneMgr::CurScene() {
    return SceneState::Instance().curScene;
}
