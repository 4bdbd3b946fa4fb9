#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/framework/Deployment.h"
#include "engine/scene/Platform.h"

namespace CLI {
class App;
}

/// The command line that the game and its test player share.
class LaunchOptions {
public:
    using AddOptions = std::function<void(CLI::App&)>;

    /// An exit code when there is nothing to launch: after --help or --version, or after one line
    /// about a bad option.
    std::optional<int> Parse(int argc, char** argv, const std::string& description,
                             const AddOptions& more = {});

    /// The real calendar, network and browser, with this launch's folders and seed.
    engine::Platform MakePlatform() const;
    /// Throws one line when the settings file is bad.
    Deployment MakeDeployment() const;

private:
    std::string dataDir_, package_, language_, settings_;
    std::optional<uint64_t> seed_;
};
