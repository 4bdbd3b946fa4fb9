/*
 * Keeps the table of live resources that loaders share, limits how many asynchronous loads run
 * together and removes resources without references. Init or InitAsync must come first: it fills
 * the object pools, creates the manager and loads the bundle config. From then on Update runs each
 * frame, sweeping first and then resuming the tasks that wait for a frame.
 */
#include "assets/ResMgr.h"

#include <utility>

#include "assets/ResBridge.h"
#include "assets/ResLoader.h"
#include "assets/config/AssetBundleSettings.h"
#include "assets/config/ResDatas.h"
#include "assets/res/AssetBundleRes.h"
#include "assets/res/AssetRes.h"
#include "assets/res/ImageRes.h"
#include "assets/res/ResFactory.h"
#include "assets/res/ResourcesRes.h"
#include "assets/settings/ResServices.h"
#include "assets/settings/ZipFileHelper.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

template <class... Classes>
void InitPools() {
    // Each class starts with 20 idle objects. One that comes back while 40 are idle is deleted.
    constexpr size_t kCap = 40, kMadeUpFront = 20;
    (ObjectPool<Classes>::Instance().Init(kCap, kMadeUpFront), ...);
}

/// False unless one of them could be read and listed a group.
bool LoadConfigFiles(const std::vector<std::string>& paths) {
    bool any = false;
    for (const std::string& path : paths) {
        Log::Info(path);
        // Unlike ||, this operator still loads the remaining files after one has succeeded.
        any |= AssetBundleSettings::AssetBundleConfigFile().LoadFromFile(path);
    }
    return any;
}

std::vector<std::string> DownloadedConfigFiles() {
    std::vector<std::string> paths;
    IResSettings& settings = *ResBridge::Setting;
    settings.GetFileInFolder(settings.PersistentDataPath() + AssetBundleSettings::kDownloadFolder,
                             ResDatas::FileName, &paths);
    return paths;
}

std::vector<std::string> PackagedConfigFiles() {
    std::vector<std::string> paths;
    ResServices::Get<IZipFileHelper>().GetFileInInner(ResDatas::FileName, paths);
    return paths;
}

}  // namespace

ResMgr::ResMgr() {
    Timer::EachFrame(this, [this] { Update(); });
}

// The flags are static and outlive the manager. Left set, mResMgrInited would make BeginInit
// refuse to set up a new one.
ResMgr::~ResMgr() {
    mResMgrInited = mIsResMapDirty = false;
}

bool ResMgr::BeginInit() {
    if (std::exchange(mResMgrInited, true)) return false;
    InitPools<AssetBundleRes, AssetRes, ResourcesRes, ImageRes, ResSearchKeys, ResLoader>();
    // Creates the manager now, as its constructor registers the frame update.
    Instance();
    AssetBundleSettings::AssetBundleConfigFile().Reset();
    return true;
}

// With the package as source, the download folder is not searched. Otherwise the packaged files
// are read only if no downloaded one listed a group.
void ResMgr::Init() {
    if (!BeginInit()) return;
    // The hot update points at the download folder even when it has fetched no config file, or an empty one.
    if (AssetBundleSettings::LoadAssetResFromStreamingAssetsPath() ||
        !LoadConfigFiles(DownloadedConfigFiles())) {
        LoadConfigFiles(PackagedConfigFiles());
    }
}

void ResMgr::InitAsync(Owner owner, Action done) {
    if (!BeginInit()) return done ? done() : void();
    IResSettings& settings = *ResBridge::Setting;
    const std::string& root = AssetBundleSettings::LoadAssetResFromStreamingAssetsPath()
                                  ? settings.StreamingAssetsPath()
                                  : settings.PersistentDataPath();
    const std::string folder =
        settings.GetParentDir(root, 1) + AssetBundleSettings::RELATIVE_AB_ROOT_FOLDER();
    AssetBundleSettings::AssetBundleConfigFile().LoadFromFileAsync(folder + ResDatas::FileName, owner,
                                                                   std::move(done));
}

// A failed creation is not stored, so the next request for the same keys tries again.
std::shared_ptr<Res> ResMgr::GetRes(const ResSearchKeys& resSearchKeys, bool createNew) {
    if (auto res = mTable.GetResBySearchKeys(resSearchKeys)) return res;
    if (!createNew) {
        Log::Info("createNew:{0}", createNew);
        return nullptr;
    }
    auto res = ResFactory::Create(resSearchKeys);
    if (res) mTable.Add(res);
    return res;
}

void ResMgr::PushIEnumeratorTask(std::shared_ptr<Res> task) {
    if (!task) return;
    waitingTasks_.push_back(std::move(task));
    TryStartNextTask();
}

// With 8 tasks running a ninth waits until one ends. The task leaves the queue and is counted
// before it starts, since it may finish within the call and start the next one from there.
void ResMgr::TryStartNextTask() {
    if (waitingTasks_.empty() || runningTasks_ >= kMostRunningTasks) return;
    const std::shared_ptr<Res> task = std::move(waitingTasks_.front());
    waitingTasks_.pop_front();
    ++runningTasks_;
    task->DoLoadAsync([this] {
        --runningTasks_;
        TryStartNextTask();
    });
}

void ResMgr::Update() {
    RemoveUnusedRes();
    // The list is swapped out first, so a task that waits again while being resumed lands in the
    // new list and runs next frame.
    for (const Action& resume : std::exchange(awaited_, {})) resume();
}

// The flag is cleared before the sweep, so a request made during it causes another one next frame.
// The loop walks a copy because Remove changes the table. A resource whose ReleaseRes returns
// false stays for a later sweep.
void ResMgr::RemoveUnusedRes() {
    if (!std::exchange(mIsResMapDirty, false)) return;
    for (const auto& res : ResTable::List(mTable.All())) {
        if (res->RefCount() <= 0 && res->ReleaseRes()) mTable.Remove(res);
    }
}
