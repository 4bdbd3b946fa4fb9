#include "app/GameTest.h"

#include "autoplay/Screen.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

constexpr const char* kSaveFile = "LocalSetting";

}  // namespace

GameTest::GameTest() {
    platform.dataFolder = dataFolder.Get();
    platform.packageFile = BuiltPath("base.apk");
    platform.dayOfMonth = [this] { return dayOfMonth; };
}

void GameTest::Launch() {
    application_ = std::make_unique<Application>(platform, Deployment::Parse("settings.json", settings));
    RunFrames();
}

void GameTest::Restart() {
    Quit();
    Launch();
}

SceneObject& GameTest::UiObject(const std::string& path) {
    const size_t slash = path.find('/');
    for (Panel* panel : PanelManager::Root().GetAllInChildren<Panel>()) {
        SceneObject& root = panel->Object();
        if (root.Name() != path.substr(0, slash)) continue;
        return slash == std::string::npos ? root : root.Child(path.substr(slash + 1));
    }
    throw std::runtime_error("no open panel has " + path);
}

bool GameTest::IsReachable(const SceneObject& control) {
    return ::IsReachable(&control);
}

void GameTest::Click(const SceneObject& control) {
    const Vec2 middle = ScreenArea(control).Centre();
    const SceneObject* hit = UiSystem::Current().ObjectAt(middle);
    ASSERT_TRUE(IsReachable(control))
        << "a click on " << control.Path() << " hits " << (hit ? hit->Path() : "nothing");
    ClickAt(middle);
}

std::string GameTest::ReadSave() const {
    return ReadFile(dataFolder / kSaveFile);
}

void GameTest::WriteSave(const std::string& text) const {
    WriteFile(dataFolder / kSaveFile, text);
}

void GameTest::Override(const std::string& file, const std::string& text) {
    overrides_[file] = text;
    WriteOverrides(overrides_, SourcePath("content"), platform.packageFile, dataFolder.Get());
}
