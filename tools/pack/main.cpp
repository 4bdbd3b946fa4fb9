#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/content/Package.h"
#include "pack/Pack.h"

int main(int argc, char** argv) {
    std::string contentFolder, packageFile;
    CLI::App options("Checks the game's content and compiles it into a package.", "pack");
    options.add_option("content", contentFolder, "The folder of sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    options.add_option("package", packageFile, "The file to write")->required();
    options.set_version_flag("--version", TOLVANEX_VERSION);
    CLI11_PARSE(options, argc, argv);

    try {
        engine::Package::Write(packageFile, Pack(engine::ContentFolder(contentFolder), TOLVANEX_VERSION));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
