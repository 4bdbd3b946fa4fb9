#include "app/Application.h"

#include "app/framework/Shutdown.h"
#include "app/procedures/SceneMgr.h"
#include "assets/ResBridge.h"
#include "data/save/FileArchiveAccessor.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Log.h"
#include "hotupdate/MainConfig.h"

using namespace engine;

Application::Application(Platform platform, Deployment deployment) {
    ResBridgeInit::CheckPackage(platform.packageFile);  // before the data folder is touched
    lock_ = std::make_unique<FolderLock>(platform.dataFolder);
    Log::OpenFile(platform.dataFolder + "/" + FileArchiveAccessor::kLogFile);
    Deployment::Current() = std::move(deployment);
    world_ = std::make_unique<World>(std::move(platform));
    ResBridgeInit::Run();
    world_->SetSceneList(SceneMgr::BuildList());
    if (Deployment::Current().PatchServer.empty()) {
        world_->LoadScene(static_cast<int>(SceneName::Start));
    } else {
        world_->LoadScene(MainConfig::kSceneName);
    }
    // This runs late in the first frame. Without a scene the window would stay empty for ever.
    world_->Post(lifetime_, [this] {
        if (world_->SceneName().empty()) world_->Quit(EXIT_FAILURE);
    });
}

Application::~Application() = default;

Application::Finish::~Finish() {
    RunShutdown();
    Log::CloseFile();
}
