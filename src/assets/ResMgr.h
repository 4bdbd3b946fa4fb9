#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/framework/SingleTon.h"
#include "assets/res/ResTable.h"
#include "engine/scene/Timer.h"

/// Owns the live resources, runs their asynchronous loads and sweeps out those that nobody holds.
class ResMgr : public SingleTon<ResMgr> {
public:
    static constexpr int kMostRunningTasks = 8;

    ResMgr();
    ~ResMgr() override;

    /// Fills the pools and loads the config files, once.
    static void Init();
    /// The same over the next frames, from the one config file in the bundle folder.
    static void InitAsync(engine::Owner owner, engine::Action done);
    static void AddSubProject(std::string name) { Instance().mSubProjectNames.push_back(std::move(name)); }

    size_t Count() const { return mTable.All().size(); }

    std::shared_ptr<Res> GetRes(const ResSearchKeys& resSearchKeys, bool createNew);
    template <class T>
    std::shared_ptr<T> GetRes(const ResSearchKeys& keys) {
        return std::dynamic_pointer_cast<T>(GetRes(keys, false));
    }

    /// Runs the resource's DoLoadAsync when its turn comes.
    void PushIEnumeratorTask(std::shared_ptr<Res> task);
    /// Resumes a running task in the next frame.
    void AwaitRequest(engine::Action resume) { awaited_.push_back(std::move(resume)); }

    /// Asks for a sweep in the next frame. Static, as loaders still let go after the manager has ended.
    static void ClearOnUpdate() { mIsResMapDirty = true; }
    void RemoveUnusedRes();

private:
    /// False when that has been done before.
    static bool BeginInit();
    void Update();
    void TryStartNextTask();

    static inline bool mResMgrInited = false;
    static inline bool mIsResMapDirty = false;

    std::vector<std::string> mSubProjectNames;
    ResTable mTable;
    int runningTasks_ = 0;
    std::deque<std::shared_ptr<Res>> waitingTasks_;
    std::vector<engine::Action> awaited_;
};

/// The resource kit's entry at start-up.
struct ResSystem {
    static void Init() { ResMgr::Init(); }
    static void InitAsync(engine::Owner owner, engine::Action done) {
        ResMgr::InitAsync(owner, std::move(done));
    }
};
