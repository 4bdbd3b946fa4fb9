/*
 * Offers two commands: one packs a content folder into a package, the other writes a patch folder
 * from two packages. The first argument decides between them, and each command parses its own
 * options before it does any work. Errors thrown by either end up in main, which prints them and
 * returns a failing exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/content/Package.h"
#include "pack/Pack.h"
#include "pack/PatchFolder.h"

namespace {

int PackContent(int argc, char** argv) {
    std::string contentFolder, packageFile;
    CLI::App options("Checks the game's content and compiles it into a package.", "pack");
    options.add_option("content", contentFolder, "The folder of sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    options.add_option("package", packageFile, "The file to write")->required();
    options.set_version_flag("--version", TOLVANEX_VERSION);
    options.footer("To make a patch, see: pack patch --help");
    // The macro returns from this function after a parse error or a request for help, so the work
    // below runs only with complete options.
    CLI11_PARSE(options, argc, argv);

    // Pack runs before Write is entered, so faulty content throws without touching the package
    // file.
    engine::Package::Write(packageFile, Pack(engine::ContentFolder(contentFolder), TOLVANEX_VERSION));
    return EXIT_SUCCESS;
}

int PackPatch(int argc, char** argv) {
    PatchOrder order;
    bool debug = false;
    CLI::App options("Writes what differs between two packages as a folder for a web server.", "pack patch");
    options.add_option("shipped", order.shippedPackage, "The package that players have")->required();
    options.add_option("new", order.newPackage, "The package with the changes")->required();
    options.add_option("folder", order.folder, "The folder to write, or to add to")->required();
    options.add_option("--url", order.url, "The address at which that folder is served")->required();
    options.add_option("--description", order.description, "What players read while it downloads");
    options.add_flag("--debug", debug, "For games whose hotType is Debug");
    CLI11_PARSE(options, argc, argv);

    if (debug) order.hotType = HotType::Debug;
    const Pathces set = WritePatchFolder(order);
    fmt::print("Patch set {}:\n", set.Version);
    for (const Patch& patch : set.Files) fmt::print("  {} ({:.1f} KB)\n", patch.Name, patch.Size);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The string_view makes this compare the text, not the pointers. A content folder called
        // "patch" has to be passed in another form, such as "./patch".
        const bool patch = argc > 1 && argv[1] == std::string_view("patch");
        // Shifting by one puts "patch" where the program's name is expected, so the parser does
        // not take it for an argument.
        return patch ? PackPatch(argc - 1, argv + 1) : PackContent(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
