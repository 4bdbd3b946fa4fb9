/*
 * Runs the game as a command-line test: it reads the options, plays the wanted number of runs and
 * prints one JSON line for each. main parses and turns the outcome into an exit code, while Play
 * builds platform, application and player and takes them through login, runs and tour. Success
 * means that no run got stuck, no callback threw and no asset was missing.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <optional>

#include "app/Application.h"
#include "app/LaunchOptions.h"
#include "autoplay/Photographer.h"
#include "autoplay/TestPlayer.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// The keys are also the values that --policy accepts, so the lookup in Play finds its entry.
const std::map<std::string, Policy> kPolicies = {
    {"play", Policy::Play}, {"idle", Policy::Idle}, {"monkey", Policy::Monkey}};

struct PlayOptions {
    // Binds the options to this object's members, so it must outlive the parsing. The members'
    // initial values are the defaults shown in the help.
    void AddTo(CLI::App& app) {
        app.add_option("--runs", runs, "How many runs to play; 0 stops at the main menu")
            ->type_name("N")
            ->check(CLI::Range(0, std::numeric_limits<int>::max()).description(""))
            ->capture_default_str();
        app.add_option("--policy", policy, "Play well, only start each run, or send random input")
            ->check(CLI::IsMember(kPolicies))
            ->capture_default_str();
        app.add_option("--shots", shots, "Also draw, and save pictures there")->type_name("DIR");
    }

    int runs = 1;
    std::string policy = "play";
    std::string shots;
};

/// The launch's folders, seed and network, with a calendar that stands still and no browser.
Platform TestPlatform(const LaunchOptions& launch) {
    // A default Platform, which lends its fixed day and its openUrl. Without the fixed day, the
    // same seed could play differently tomorrow.
    const Platform inert;
    Platform platform = launch.MakePlatform();
    platform.dayOfMonth = inert.dayOfMonth;
    platform.openUrl = inert.openUrl;
    return platform;
}

/// Whether all went well.
bool Play(const LaunchOptions& launch, const PlayOptions& options) {
    Deployment deployment = launch.MakeDeployment();
    Platform platform = TestPlatform(launch);
    // Declared before application and player so that it is destroyed after them: the player's
    // frame signal calls it through a reference.
    std::optional<Photographer> photographer;
    if (!options.shots.empty()) photographer.emplace(options.shots);
    // A window turns these into events, which nobody here would read.
    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);

    Application application(std::move(platform), std::move(deployment));
    const Policy policy = kPolicies.at(options.policy);
    TestPlayer player(policy);
    if (photographer) player.FrameEnded().Add(*photographer, [&] { photographer->Watch(); });

    player.Enter();
    bool anyStuck = false;
    for (int run = 0; run < options.runs; ++run) {
        const RunReport report = player.PlayRun();
        std::puts(report.ToString().c_str());
        // Brings the line out at once even into a pipe, so finished runs are on record if a later
        // one throws.
        std::fflush(stdout);
        // A stuck run spoils the result but not the series, since the next PlayRun first goes
        // home.
        anyStuck |= report.result == RunResult::Stuck;
    }
    // With --runs 0 the program ends at the main menu, without the tour.
    if (policy == Policy::Play && options.runs > 0) player.Tour();

    // Counted last, so that faults during the tour tell as well.
    const int faults = TestPlayer::FaultCount();
    if (faults > 0) Log::Error("Callbacks that threw and assets that were missing: {}", faults);
    return !anyStuck && faults == 0;
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions launch;
    PlayOptions options;
    const auto exitCode =
        launch.Parse(argc, argv, "Plays Tolvanex without a window and prints a line per run",
                     [&](CLI::App& app) { options.AddTo(app); });
    // A value here means that the launch is already settled and the game must not start.
    if (exitCode) return *exitCode;
    try {
        return Play(launch, options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // A game that quits or does not lead on arrives here as an exception; the lines of earlier
        // runs are already printed.
        Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
