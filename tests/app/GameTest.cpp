#include "app/GameTest.h"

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
