#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/RandomGenerator.h"
#include "engine/scene/Input.h"
#include "engine/scene/Platform.h"
#include "engine/scene/Signal.h"
#include "engine/scene/System.h"
#include "engine/scene/Timer.h"

namespace engine {

class AssetSource;
class Preferences;
class SceneGraph;

/// Everything that runs: the scene, the systems and the frame that drives them. One exists at a time.
class World {
public:
    explicit World(Platform platform = {});
    World(const World&) = delete;
    /// Tells the components that the application quits, then destroys them.
    ~World();

    /// Throws when there is none.
    static World& Current() { return current_ ? *current_ : ThrowNoWorld(); }

    /// The running world's system of that type, made on first use.
    template <class T>
    static T& Get() {
        static const size_t index = NextSystemIndex();
        World& world = Current();
        System* system = index < world.systemsByIndex_.size() ? world.systemsByIndex_[index] : nullptr;
        return static_cast<T&>(system ? *system : world.Adopt(index, std::make_unique<T>()));
    }

    /// Runs one frame, up to the point where it can be drawn.
    void Frame(double realSeconds, std::span<const InputEvent> events = {});

    /// Where scenes, and the assets that content names, are looked up. It must outlive the world.
    void SetAssets(AssetSource& assets) { assets_ = &assets; }
    AssetSource& Assets() const;

    /// The scenes' names by build index.
    void SetSceneList(std::vector<std::string> names) { sceneList_ = std::move(names); }
    /// Replaces the scene at the start of the next frame. One that cannot be found or built is an
    /// error in the log, and the old scene stays.
    void LoadScene(std::string name) { pendingScene_ = std::move(name); }
    void LoadScene(int buildIndex);
    /// Empty before the first load.
    const std::string& SceneName() const { return sceneName_; }
    /// Sent after a scene's components have woken, with its build index or -1.
    Signal<int> sceneLoaded;

    /// Runs `action` on the main thread, before the next frame's timers. Any thread may call it.
    void Post(Owner owner, Action action);
    /// Posts to the running world. With none, as at the end of the process, it drops the action and
    /// gives false. Any thread may call it, also while a world comes or goes.
    static bool PostToCurrent(Owner owner, Action action);

    /// Asks whoever runs the frames to stop.
    void Quit(int exitCode = 0) { exitCode_ = exitCode_.value_or(exitCode); }
    std::optional<int> ExitCode() const { return exitCode_; }
    /// How many callbacks have thrown.
    int FailureCount() const { return failureCount_; }
    long FrameCount() const { return frameCount_; }

    const Platform& GetPlatform() const { return platform_; }
    const Input& GetInput() const { return input_; }
    Preferences& GetPreferences() { return *preferences_; }

    /// In pixels.
    Vec2 screenSize{540, 960};

private:
    friend class SceneGraph;
    friend class System;
    friend void ReportFailure(Owner, const std::exception&);
    friend RandomGenerator& Random();
    friend RandomGenerator& LookRandom();

    [[noreturn]] static World& ThrowNoWorld();
    static size_t NextSystemIndex();
    System& Adopt(size_t index, std::unique_ptr<System> system);
    void Run(Phase phase) { phases_[static_cast<size_t>(phase)].Send(); }
    void RunPosted();
    void LoadPendingScene();

    static inline World* current_ = nullptr;
    static inline std::mutex currentMutex_;  // held where current_ changes, and where another thread reads it

    Platform platform_;
    RandomGenerator random_, lookRandom_;
    Input input_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<SceneGraph> graph_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<System*> systemsByIndex_;
    std::array<Signal<>, static_cast<size_t>(Phase::Layout) + 1> phases_;

    AssetSource* assets_ = nullptr;
    std::vector<std::string> sceneList_;
    std::optional<std::string> pendingScene_;
    std::string sceneName_;

    std::mutex postedMutex_;
    std::vector<std::pair<Owner, Action>> posted_;

    std::optional<int> exitCode_;
    int failureCount_ = 0;
    long frameCount_ = 0;
};

/// The generator for everything that affects play.
RandomGenerator& Random();
/// The generator for what only shows, so that looks never change a run.
RandomGenerator& LookRandom();

}  // namespace engine
