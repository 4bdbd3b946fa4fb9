/*
 * Runs the whole application inside a test. The constructor points the platform at the test's own
 * data folder, Launch builds the Application from the platform and settings and runs frames, and
 * the other methods click controls or edit files on disk. What a launch should find must be
 * written before it.
 */
#include "app/GameTest.h"

#include "autoplay/Screen.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

constexpr const char* kSaveFile = "LocalSetting";

}  // namespace

GameTest::GameTest() {
    platform.dataFolder = dataFolder.Get();
    platform.packageFile = BuiltPath("base.apk");
    // Reads the member at each call, so a test can still change the day after construction.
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
    SceneObject* object = FindWidget(path);
    if (!object) throw std::runtime_error("no open panel has " + path);
    return *object;
}

bool GameTest::IsReachable(const SceneObject& control) {
    return ::IsReachable(&control);
}

void GameTest::Click(const SceneObject& control) {
    const Vec2 middle = ScreenArea(control).Centre();
    const SceneObject* hit = UiSystem::Current().ObjectAt(middle);
    // A failed assertion returns from Click without clicking, but the test that called it runs on.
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
    // Earlier overrides stay in the map and are written again; a second text for the same file
    // replaces the first.
    overrides_[file] = text;
    WriteOverrides(overrides_, SourcePath("content"), platform.packageFile, dataFolder.Get());
}
