/*
 * Launches the game for a benchmark and moves it on in fixed steps of virtual time. The
 * constructor empties the data folder, writes any changed sources into it and only then starts the
 * application.
 */
#include "bench/BenchGame.h"

#include <stdexcept>

#include "assets/ResLoader.h"

using namespace engine;

namespace {

// 60 times 50, or 3000 frames.
constexpr int kLongestWait = 60 * BenchGame::kFramesPerSecond;

Platform PreparePlatform(const SourceChanges& changes) {
    const Platform platform{.dataFolder = BenchGame::FreshDataFolder(),
                            .packageFile = ProgramFolder() / "base.apk"};
    // This has to follow the emptying of the folder above, which would wipe the overrides, and
    // precede the application's start.
    if (!changes.empty()) {
        WriteOverrides(changes, BenchGame::ContentFolder(), platform.packageFile, platform.dataFolder);
    }
    return platform;
}

}  // namespace

Path BenchGame::FreshDataFolder() {
    const Path folder = ProgramFolder().parent_path() / "bench-data";
    // The folder is the same for all instances, so a new BenchGame deletes the files of an earlier
    // one.
    remove_all(folder);
    create_directories(folder);
    return folder;
}

Path BenchGame::ContentFolder() {
    return CONTENT_FOLDER;
}

BenchGame::BenchGame(const SourceChanges& changes) : application_(PreparePlatform(changes), {}) {}

void BenchGame::RunFrame(std::span<const InputEvent> events) {
    application_.GetWorld().Frame(kFrame, events);
}

void BenchGame::RunUntil(const std::function<bool()>& done) {
    // The condition is tested before the first frame and once more after the last, so it may come
    // true in frame 3000.
    for (int frame = 0; !done(); ++frame) {
        if (frame == kLongestWait) throw std::runtime_error("the game does not go on");
        RunFrame();
    }
}

void BenchGame::RequireSound() {
    if (application_.GetWorld().FailureCount() > 0 || ResLoader::FailureCount() > 0) {
        throw std::runtime_error("the game has logged failures");
    }
}
