/*
 * Measures drawing in a hidden window: a played run's frame time against BlockFloor's, on the
 * first and the last layer, and the most draw calls in the stress scene. MeasureRun hooks a
 * DrawTimer to the player's frames and plays until enough moments are seen. MeasureDrawCalls steps
 * a StressScene and draws every tenth frame.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "app/framework/SysDefine.h"
#include "autoplay/Screen.h"
#include "autoplay/TestPlayer.h"
#include "bench/BlockFloor.h"
#include "bench/Measurements.h"
#include "bench/Report.h"
#include "bench/StressScene.h"
#include "bench/Timing.h"
#include "dungeon/run/TimeBlow.h"
#include "dungeon/state/DungenoManager.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "ui/panels/BattleMainPanel.h"

using namespace engine;

namespace {

constexpr double kFloorLimit = 4, kDrawCallLimit = 120;

// Of the run's clock, in seconds: every tenth second is drawn, once the run is well under way.
constexpr int kFirstMoment = 20, kMomentPeriod = 10;
// Moments are told apart by the clock alone, so ten of them reach at least from 20 to 110. A
// further run adds a moment only at a clock time not yet seen.
constexpr size_t kFramesToAMoment = 25, kFewestMoments = 10;
constexpr int kMostRuns = 10;

constexpr int kStressFrames = 20 * BenchGame::kFramesPerSecond;
constexpr int kStressFramesToADraw = 10;

/// Watches a run, and at its moments draws each frame and then the floor.
class DrawTimer : public Tracked {
public:
    explicit DrawTimer(const GlWindow& window) : renderer_(window) {}

    /// Call it after every frame. All that has happened since the last call counts as the frame's work.
    void Watch() {
        if (Moment* moment = CurrentMoment()) {
            renderer_.Draw();
            renderer_.Finish();
            // Finish comes before the clock is read, so the frame includes the wait for the
            // driver, as the floor's Draw does.
            moment->frames.push_back(WallClock() - frameStart_);
            moment->floors.push_back(Elapsed(WallClock, [&] { floor_.Draw(); }));
        }
        // Set after the floor is drawn, so that its time stays out of the next frame, and on every
        // call, so that a moment's first frame does not count all the time before it.
        frameStart_ = WallClock();
    }

    bool HasSeenEnough() const { return moments_.size() >= kFewestMoments; }

    // The figure divides the mean of the moments' medians. Moments of 6 ms over 2 ms and 4 ms over
    // 2 ms give 5 / 2 = 2.50x, and the heaviest is 3.00x. No median is of an empty list, as a
    // moment gets its first samples in the call that creates it.
    void AddTo(Report& report, int layer) const {
        Samples frames, floors, ratios;
        for (const auto& [time, moment] : moments_) {
            frames.push_back(Median(moment.frames));
            floors.push_back(Median(moment.floors));
            ratios.push_back(frames.back() / floors.back());
        }
        report.Limit(fmt::format("drawn frame over its floor, layer {}", layer), Mean(frames) / Mean(floors),
                     kFloorLimit, Report::kTimes,
                     fmt::format("{:.1f} ms over {:.1f} ms; the heaviest of {} moments {:.2f}x", Mean(frames),
                                 Mean(floors), moments_.size(), std::ranges::max(ratios)));
    }

private:
    struct Moment {
        Samples frames, floors;
    };

    // Gives the entry that the present frame belongs to, or null when it is not to be drawn:
    // outside a battle, while game time stands still, or once the entry is full. A clock of 30
    // counts; 35 and 10 do not.
    Moment* CurrentMoment() {
        if (!TimeBlow::Instance || !IsOpen<BattleMainPanel>() || Time::Delta() <= 0) return nullptr;
        const int time = TimeBlow::Instance->Time;
        if (time < kFirstMoment || time % kMomentPeriod != 0) return nullptr;
        Moment& moment = moments_[time];
        return moment.frames.size() < kFramesToAMoment ? &moment : nullptr;
    }

    Renderer renderer_;
    BlockFloor floor_;
    std::map<int, Moment> moments_;  // by the run's clock
    double frameStart_ = 0;
};

void MeasureRun(Report& report, const GlWindow& window, int layer) {
    BenchGame game;
    TestPlayer player(Policy::Play);
    player.Enter();
    DrawTimer timer(window);
    player.FrameEnded().Add(timer, [&] { timer.Watch(); });
    // A run that is lost early would leave out the crowded moments.
    for (int run = 0; !timer.HasSeenEnough(); ++run) {
        if (run == kMostRuns) throw std::runtime_error("the drawn runs all end too early");
        // Levels count from zero, so layer 1 is level 0. It is set before each run, so that none
        // depends on where the last one ended.
        DungenoManager::Instance().DungenoInfo->SetLevel(layer - 1);
        player.PlayRun();
    }
    game.RequireSound();
    timer.AddTo(report, layer);
}

void MeasureDrawCalls(Report& report, const GlWindow& window) {
    StressScene scene(StressScene::kUsualChasers);
    Renderer renderer(window);
    RenderStats most;
    for (int frame = 0; frame < kStressFrames; ++frame) {
        scene.PrepareFrame();
        scene.RunFrame();
        scene.CheckFrame();
        if (frame % kStressFramesToADraw != 0) continue;
        renderer.Draw();
        // Keeps the whole record of one frame, so the instances and triangles reported belong to
        // the frame with the most draw calls and need not be the highest themselves.
        if (renderer.Stats().drawCalls > most.drawCalls) most = renderer.Stats();
    }
    report.Limit("draw calls in the stress scene", most.drawCalls, kDrawCallLimit, Report::kCount,
                 fmt::format("the most in {} frames, for {} instances and {} triangles",
                             kStressFrames / kStressFramesToADraw, most.instances, most.triangles));
}

}  // namespace

void MeasureDrawing(Report& report) {
    // The window must be open before the timers and renderers are made, and must outlive them.
    const GlWindow window({.hidden = true});
    for (int layer : {1, SysDefine::NUM_MAX_DUNGENO_LEVEL}) MeasureRun(report, window, layer);
    MeasureDrawCalls(report, window);
}
