/*
 * Turns the command line into the platform and the deployment that a launch needs. Parse has to
 * run first, because it fills the members that MakePlatform and MakeDeployment read. An option
 * left out leaves its member empty, and those two methods then choose the default.
 */
#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/host/HostPlatform.h"

using namespace engine;

namespace {

constexpr int kBadUsage = 2;
constexpr const char* kPackageName = "base.apk";

// A relative XDG_DATA_HOME counts as unset. With /d there the result is /d/tolvanex; otherwise a
// HOME of /home/u gives /home/u/.local/share/tolvanex.
Path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && Path(data).is_absolute()) return Path(data) / "tolvanex";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set: name a data folder with --data-dir");
    return Path(home) / ".local/share/tolvanex";
}

/// Beside the program in a build; under the prefix once installed.
Path DefaultPackage() {
    const Path beside = ProgramFolder() / kPackageName;
    // A program in /usr/bin looks in /usr/share/tolvanex.
    const Path installed = ProgramFolder().parent_path() / "share/tolvanex" / kPackageName;
    // When neither file exists the path beside the program is returned, so the result may name a
    // file that is not there.
    return !exists(beside) && exists(installed) ? installed : beside;
}

}  // namespace

std::optional<int> LaunchOptions::Parse(int argc, char** argv, const std::string& description,
                                        const AddOptions& more) {
    CLI::App app(description);
    app.set_version_flag("--version", TOLVANEX_VERSION);
    app.add_option("--data-dir", dataDir_, "Where the save, the log and downloads are kept")
        ->type_name("DIR");
    app.add_option("--package", package_, "The content package; by default the program's own")
        ->type_name("FILE");
    // MakeDeployment relies on this check: it takes any word but "Chinese" for English.
    app.add_option("--language", language_, "The language of all texts")
        ->check(CLI::IsMember({"Chinese", "English"}));
    app.add_option("--seed", seed_, "The same seed and input give the same game")->type_name("N");
    app.add_option("--settings", settings_, "A JSON file of build and deployment settings")
        ->type_name("FILE");
    // The caller's options must be added before the parse, or it would refuse them as unknown.
    if (more) more(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        Log::Error("{} (see --help)", error.what());
        return kBadUsage;
    }
    return std::nullopt;
}

Platform LaunchOptions::MakePlatform() const {
    Platform platform = HostPlatform();
    // The optional tells a given seed of 0 from no seed, which draws a random one.
    platform.seed = seed_ ? *seed_ : std::random_device()();
    platform.dataFolder = absolute(dataDir_.empty() ? DefaultDataFolder() : Path(dataDir_));
    platform.packageFile = absolute(package_.empty() ? DefaultPackage() : Path(package_));
    return platform;
}

Deployment LaunchOptions::MakeDeployment() const {
    Deployment deployment =
        settings_.empty() ? Deployment() : Deployment::Parse(settings_, ReadFile(settings_));
    // Without the option the language stays unset, and Override keeps what the settings file says.
    if (!language_.empty())
        deployment.language = language_ == "Chinese" ? LanguageType::Chinese : LanguageType::English;
    return deployment;
}
