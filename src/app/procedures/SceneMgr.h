#pragma once

#include <functional>
#include <string>
#include <vector>

/// The value is the scene's build index.
enum class SceneName { Start, Main, Dungeno, DeadDay };

/// Changes the scene for the procedures.
class SceneMgr {
public:
    /// The scene assets by build index.
    static std::vector<std::string> BuildList() { return {"Start", "Main", "Dungeno", "DeadDay"}; }

    /// Loads at the start of the next frame; then closes every panel and runs `successAction` once.
    /// Without an action no panel is closed.
    static void LoadScene(SceneName sceneName, std::function<void()> successAction);
    static void LoadSceneAsync(SceneName sceneName);

    static SceneName CurScene();
};
