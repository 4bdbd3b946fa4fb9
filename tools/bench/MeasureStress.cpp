#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "bench/CrowdFloor.h"
#include "bench/Measurements.h"
#include "bench/Report.h"
#include "bench/StressScene.h"
#include "bench/Timing.h"
#include "data/save/LocalSetting.h"
#include "dungeon/map/MapCreate.h"
#include "engine/navigation/NavSurface.h"

namespace {

constexpr double kFloorLimit = 3, kGrowthLimit = 1.3, kSlowFrameLimit = 3;

constexpr int kRepeats = 5;
constexpr int kSeconds = 20;  // of game time: navigation is rebuilt twice
constexpr int kSaves = 25;

/// One playing of a stress scene.
struct Take {
    Samples frames, crowdSteps, overlapPasses;
    /// The frames that survey the ores, bake a changed tile or hand the new tiles over.
    std::vector<size_t> rebuildFrames;
    int rebuilds = 0;
    std::string census;
};

void TimeFrame(StressScene& scene, Take& take) {
    const engine::NavSurface& surface = *MapCreate::Instance->meshSurface;
    scene.PrepareFrame();
    const bool wasRebuilding = surface.IsRebuilding();
    take.frames.push_back(Elapsed(ThreadClock, [&] { scene.RunFrame(); }));
    scene.CheckFrame();
    // A survey that finds no change leaves no work, and so does not count.
    if (wasRebuilding || surface.IsRebuilding()) take.rebuildFrames.push_back(take.frames.size() - 1);
    if (wasRebuilding && !surface.IsRebuilding()) ++take.rebuilds;
}

/// Game and floor take turns by the second: both meet the same noise, and each has warm caches.
Take Play(int chasers) {
    StressScene scene(chasers);
    CrowdFloor floor;
    Take take;
    for (int second = 0; second < kSeconds; ++second) {
        std::vector<CrowdFloor::Places> walked;
        for (int frame = 0; frame < BenchGame::kFramesPerSecond; ++frame) {
            TimeFrame(scene, take);
            walked.push_back(CrowdFloor::PlacesNow());
        }
        for (const CrowdFloor::Places& places : walked) {
            floor.Follow(places);
            take.crowdSteps.push_back(Elapsed(ThreadClock, [&] { floor.StepCrowd(); }));
            take.overlapPasses.push_back(Elapsed(ThreadClock, [&] { floor.FindOverlaps(); }));
        }
    }
    take.census = scene.Census();
    return take;
}

/// The take in which every time is the median of its repeats.
Take Merge(const std::vector<Take>& takes) {
    Take merged = takes.front();
    for (const Take& take : takes) {
        if (take.census != merged.census || take.rebuildFrames != merged.rebuildFrames) {
            throw std::runtime_error("the stress scene does not repeat itself");
        }
    }
    for (Samples Take::*times : {&Take::frames, &Take::crowdSteps, &Take::overlapPasses}) {
        std::vector<Samples> repeats;
        for (const Take& take : takes) repeats.push_back(take.*times);
        merged.*times = MedianOfEach(repeats);
    }
    return merged;
}

double FloorOf(const Take& take) {
    return Mean(take.crowdSteps) + Mean(take.overlapPasses);
}

/// How much faster the game's frame grows from `usual` to `doubled` than its floor does. The bare libraries
/// grow faster than the number of agents too, as they meet more neighbours in the same map; only what the
/// game adds to that growth counts.
double GrowthOverFloor(const Take& usual, const Take& doubled) {
    return (Mean(doubled.frames) / Mean(usual.frames)) / (FloorOf(doubled) / FloorOf(usual));
}

/// The figure comes from the merged takes. Beside it stand the lowest and highest of the pairs of playings
/// that took turns, so that the noise shows in the same line.
void ReportGrowth(Report& report, const std::vector<Take>& usualTakes, const std::vector<Take>& doubledTakes,
                  const Take& usual, const Take& doubled) {
    Samples pairs;
    for (size_t i = 0; i < usualTakes.size(); ++i)
        pairs.push_back(GrowthOverFloor(usualTakes[i], doubledTakes[i]));
    const double frame = Mean(usual.frames), doubledFrame = Mean(doubled.frames);
    const double floor = FloorOf(usual), doubledFloor = FloorOf(doubled);
    report.Limit(fmt::format("growth from {} to {} over the floor's growth", StressScene::kUsualChasers,
                             2 * StressScene::kUsualChasers),
                 GrowthOverFloor(usual, doubled), kGrowthLimit, Report::kTimes,
                 fmt::format("each pair {:.2f}x to {:.2f}x; {:.2f}x ({:.2f} ms over {:.2f} ms) over {:.2f}x "
                             "({:.2f} ms over {:.2f} ms)",
                             std::ranges::min(pairs), std::ranges::max(pairs), doubledFrame / frame,
                             doubledFrame, frame, doubledFloor / floor, doubledFloor, floor));
}

void ReportSlowFrames(Report& report, const Take& take) {
    if (take.rebuilds == 0) throw std::runtime_error("the stress scene has rebuilt no navigation");
    const double mean = Mean(take.frames), percentile = Percentile(take.frames, 0.99);
    double slowestRebuild = 0;
    for (size_t frame : take.rebuildFrames) slowestRebuild = std::max(slowestRebuild, take.frames[frame]);
    report.Limit("rebuild frame over the mean", slowestRebuild / mean, kSlowFrameLimit, Report::kTimes,
                 fmt::format("{:.2f} ms, the slowest of {} frames in {} rebuilds of changed tiles",
                             slowestRebuild, take.rebuildFrames.size(), take.rebuilds));
    report.Limit("99th percentile over the mean", percentile / mean, kSlowFrameLimit, Report::kTimes,
                 fmt::format("{:.2f} ms; the slowest of all {} frames {:.2f} ms", percentile,
                             take.frames.size(), std::ranges::max(take.frames)));
}

/// The thread's clock leaves out the wait for the disk, so that is told apart.
void NoteSaving(Report& report) {
    const StressScene scene(0);
    Samples saves;
    for (int i = 0; i < kSaves; ++i) saves.push_back(Elapsed(WallClock, LocalSetting::SaveConfig));
    report.Note(fmt::format("Writing and flushing the save takes {:.2f} ms on the wall, at worst {:.2f} ms.",
                            Median(saves), std::ranges::max(saves)));
}

}  // namespace

void MeasureStress(Report& report) {
    constexpr int kUsual = StressScene::kUsualChasers;
    std::vector<Take> usualTakes, doubledTakes;
    for (int i = 0; i < kRepeats; ++i) {
        usualTakes.push_back(Play(kUsual));
        doubledTakes.push_back(Play(2 * kUsual));
    }
    const Take usual = Merge(usualTakes), doubled = Merge(doubledTakes);
    const double frame = Mean(usual.frames), crowd = Mean(usual.crowdSteps),
                 overlaps = Mean(usual.overlapPasses);

    report.Limit("stress frame over its floor", frame / (crowd + overlaps), kFloorLimit, Report::kTimes,
                 fmt::format("{:.2f} ms over dtCrowd {:.2f} ms + Bullet {:.2f} ms", frame, crowd, overlaps));
    ReportGrowth(report, usualTakes, doubledTakes, usual, doubled);
    ReportSlowFrames(report, usual);
    report.Note(fmt::format("Every stress frame held {}.", usual.census));
    report.Note(fmt::format("Doubled, it held {}.", doubled.census));
    NoteSaving(report);
}
