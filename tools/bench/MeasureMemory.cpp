/*
 * Lets autoplay play in a child process, reads one line of JSON for each run, and samples the
 * resident memory after each line. The peak and the growth between two runs go to the report as
 * limits.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "bench/BenchGame.h"
#include "bench/ChildProgram.h"
#include "bench/Measurements.h"
#include "bench/Report.h"

namespace {

constexpr double kPeakLimit = 150;  // megabytes
constexpr double kGrowthLimit = 1.1;
constexpr int kEarlyRun = 5, kLateRun = 30;

}  // namespace

void MeasureMemory(Report& report) {
    // One run more, so that the player is still there to be measured.
    ChildProgram player("autoplay", {"--data-dir", BenchGame::FreshDataFolder(), "--seed", "1", "--policy",
                                     "play", "--runs", std::to_string(kLateRun + 1)});
    // Each sample overwrites the last, so early ends with the value after run 5 and late with that
    // after run 30. 110 MB over 100 MB gives 1.10x, which still holds.
    double early = 0, late = 0;
    int deepestLayer = 0;
    for (int run = 1; run <= kLateRun; ++run) {
        const std::string line = player.ReadLine();
        (run <= kEarlyRun ? early : late) = player.Megabytes("VmRSS");
        const auto result = nlohmann::json::parse(line);
        if (result.at("result") == "stuck") throw std::runtime_error("a run is stuck: " + line);
        deepestLayer = std::max(deepestLayer, result.at("layer").get<int>());
    }
    // VmHWM is the kernel's high-water mark, so it also catches peaks between the samples.
    report.Limit("peak memory of autoplay", player.Megabytes("VmHWM"), kPeakLimit, Report::kMegabytes,
                 fmt::format("resident, in {} runs down to layer {}", kLateRun, deepestLayer));
    report.Limit(fmt::format("memory after run {} over run {}", kLateRun, kEarlyRun), late / early,
                 kGrowthLimit, Report::kTimes, fmt::format("{:.1f} MB over {:.1f} MB", late, early));
}
