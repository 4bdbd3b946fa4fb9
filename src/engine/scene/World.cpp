/*
 * Runs the frames and owns what takes part in them. Frame advances the clocks, swaps in a
 * requested scene, takes the fixed steps that are due, and then goes through input, updates,
 * posted actions and the later phases. Systems hook their work into those phases through Schedule.
 * Scene requests and posted actions are only stored when they are made, and wait for their place
 * in a frame.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateBuilder.h"

namespace engine {

World::World(Platform platform)
    : platform_(std::move(platform)),
      random_(platform_.seed),
      lookRandom_(~platform_.seed),
      preferences_(std::make_unique<Preferences>(
          platform_.dataFolder.empty() ? "" : platform_.dataFolder + "/preferences.json")),
      graph_(std::make_unique<SceneGraph>()) {
    std::lock_guard lock(currentMutex_);
    // Throwing here leaves the running world current, since a failed constructor runs no
    // destructor.
    if (current_) throw std::logic_error("a world is already running");
    current_ = this;
    Time::Reset();
}

// The world stays current until the last line, so components and systems can still reach it as
// they go. Roots are destroyed in a loop because doing so may bring forth new ones.
World::~World() {
    graph_->NotifyQuit();
    while (!graph_->Roots().empty()) graph_->DestroyRoots(/*keptToo=*/true);
    graph_->FinishDestruction();
    // Youngest first: a system may use those that it asked for while it was made.
    while (!systems_.empty()) {
        // Unlisted first: the callbacks that it holds may own things that ask for it as they go.
        const std::unique_ptr<System> system = std::move(systems_.back());
        systems_.pop_back();
        // With its slot empty, a system asked for again is made anew instead of being found
        // half-destroyed. The new one joins the end of systems_, where the loop takes it too.
        std::ranges::replace(systemsByIndex_, system.get(), nullptr);
    }
    std::lock_guard lock(currentMutex_);
    current_ = nullptr;
}

World& World::ThrowNoWorld() {
    throw std::logic_error("no world is running");
}

// Counts for the whole process, so a type keeps its index from one world to the next, and
// systemsByIndex_ may hold null gaps.
size_t World::NextSystemIndex() {
    static size_t count = 0;
    return count++;
}

System& World::Adopt(size_t index, std::unique_ptr<System> system) {
    systemsByIndex_.resize(std::max(systemsByIndex_.size(), index + 1));
    systemsByIndex_[index] = system.get();
    return *systems_.emplace_back(std::move(system));
}

void System::Schedule(Phase phase, std::function<void()> work) {
    World::Current().phases_[static_cast<size_t>(phase)].Add(this, std::move(work));
}

void World::Frame(double realSeconds, std::span<const InputEvent> events) {
    ++frameCount_;
    Time::Advance(realSeconds);
    LoadPendingScene();
    graph_->StartNewComponents();
    // With 0.05 s of game time waiting, two steps run and 0.01 s is left for the next frame.
    while (Time::NextFixedStep()) {
        graph_->FixedUpdate();
        for (Phase phase : {Phase::Motors, Phase::Bodies, Phase::Triggers}) Run(phase);
    }
    input_.BeginFrame(events);
    Run(Phase::Input);
    graph_->Update();
    RunPosted();
    for (Phase phase : {Phase::Timers, Phase::Routines, Phase::Tweens, Phase::Navigation, Phase::Animation,
                        Phase::Particles}) {
        Run(phase);
    }
    graph_->LateUpdate();
    graph_->FinishDestruction();
    Run(Phase::Layout);
}

AssetSource& World::Assets() const {
    if (!assets_) throw std::logic_error("the world has no asset source");
    return *assets_;
}

void World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(sceneList_)) {
        return Log::Error("There is no scene with the build index {}", buildIndex);
    }
    LoadScene(sceneList_[buildIndex]);
}

void World::LoadPendingScene() {
    if (!pendingScene_) return;
    // Cleared before loading, so a broken scene is not tried again each frame, and a request made
    // while this one wakes stays for the next frame.
    const std::string name = *std::exchange(pendingScene_, std::nullopt);
    Guard(nullptr, [&] {
        // Built asleep beside the old scene, so that a broken scene costs nothing.
        SceneObject& holder = TemplateBuilder::BuildAsleep(Assets().Require<Scene>(name)->Root(), Assets());
        // Without this the new tree would go with the old roots on the next line.
        holder.KeepAcrossScenes();
        graph_->DestroyRoots(/*keptToo=*/false);
        TemplateBuilder::WakeAsRoots(holder);
        sceneName_ = name;
        const auto listed = std::ranges::find(sceneList_, name);
        sceneLoaded.Send(listed == sceneList_.end() ? -1 : static_cast<int>(listed - sceneList_.begin()));
    });
}

void World::Post(Owner owner, Action action) {
    std::lock_guard lock(postedMutex_);
    posted_.emplace_back(owner, std::move(action));
}

bool World::PostToCurrent(Owner owner, Action action) {
    // Held during the Post as well: the destructor needs this lock before its members go, so the
    // world cannot vanish halfway.
    std::lock_guard lock(currentMutex_);
    if (!current_) return false;
    current_->Post(owner, std::move(action));
    return true;
}

void World::RunPosted() {
    std::unique_lock lock(postedMutex_);
    // Taken out under the lock but run without it, so an action may itself call Post. What it
    // posts waits for the next frame.
    const auto posted = std::exchange(posted_, {});
    lock.unlock();
    for (const auto& [owner, action] : posted) {
        if (owner) Guard(owner, action);
    }
}

void ReportFailure(Owner owner, const std::exception& error) {
    if (World::current_) ++World::current_->failureCount_;
    Log::Error(owner ? owner->Where() + ": " + error.what() : error.what());
}

RandomGenerator& Random() {
    return World::Current().random_;
}

RandomGenerator& LookRandom() {
    return World::Current().lookRandom_;
}

}  // namespace engine
