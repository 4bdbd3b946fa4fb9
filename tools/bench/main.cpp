/*
 * Runs either one launch for a profiler or the chosen groups of measurements, which all write to
 * one report. The report's Finish gives the exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "bench/Measurements.h"
#include "bench/Report.h"
#include "engine/core/Log.h"

using namespace engine;

int main(int argc, char** argv) {
    std::string only;
    bool loadOnce = false;
    CLI::App app("Measures the game beside the bare libraries, and fails when it misses a limit");
    app.add_option("--only", only, "One group of figures, for profiling")
        ->check(CLI::IsMember({"stress", "drawing", "memory", "loading"}));
    app.add_flag(kLoadOnceOption, loadOnce, "Launch the game and load a dungeon once, for profiling");
    // Returns from main by itself after --help or a bad option.
    CLI11_PARSE(app, argc, argv);

    Log::SetConsoleLevel(LogLevel::Warning);
    // Must come before anything creates a GL context, and replaces a value from the shell.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", /*overwrite=*/1);  // the limits are the software rasteriser's
    try {
        // Wins over --only, and makes no report.
        if (loadOnce) {
            LoadOnce();
            return EXIT_SUCCESS;
        }
        Report report;
        if (only.empty() || only == "stress") MeasureStress(report);
        if (only.empty() || only == "drawing") MeasureDrawing(report);
        if (only.empty() || only == "memory") MeasureMemory(report);
        if (only.empty() || only == "loading") MeasureLoading(report);
        // Not reached when a group throws: the later groups are then skipped too.
        return report.Finish();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
