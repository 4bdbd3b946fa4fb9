/*
 * Follows one run and turns what it saw into a line of JSON. The recorder takes hold of the
 * current run when it is built, and Update copies the counters while the miner is in that run's
 * scene. Once the run is over nothing is copied, so the last values stand.
 */
#include "autoplay/RunReport.h"

#include <fmt/format.h>

#include "app/framework/EventMgr.h"
#include "autoplay/Screen.h"
#include "data/config/ConfigManager.h"
#include "data/config/Tables.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/run/TimeBlow.h"
#include "dungeon/state/Dunegno.h"
#include "dungeon/state/DungenoManager.h"

std::string RunReport::ToString() const {
    // In the order of RunResult, whose value is the index.
    constexpr const char* kResults[] = {"win", "lose", "left", "stuck"};
    return fmt::format(
        R"({{"layer":{},"level":{},"result":"{}","clock":{},"gold":{},"diamonds":{},"flowers":{}}})", layer,
        level, kResults[static_cast<int>(result)], clock, gold, diamonds, flowers);
}

RunRecorder::RunRecorder() : run_(DungenoManager::Instance().Dunegno()) {
    // The level comes first, because the layer is looked up by it.
    report_.level = run_->DungenoId;
    report_.layer = ConfigManager::Tab().LevelConfig[report_.level].LevelIdLittle;
    // A coin may still arrive in the frame in which the run is left.
    EventMgr::AddEvent(EventEnum::DungenoResNumChange, {this, &RunRecorder::Update});
}

bool RunRecorder::IsOver() const {
    // The run of a test launch outlives its scene.
    return !run_ || !IsInRun();
}

bool RunRecorder::HasLanded() const {
    return !IsOver() && Dunegno::OfScene == run_ && PlayerMove::Instance->isStart;
}

void RunRecorder::Update() {
    if (!HasLanded()) return;
    report_.clock = TimeBlow::Instance->Time;
    report_.gold = run_->Glod;
    report_.diamonds = run_->Diamond;
    report_.flowers = run_->FlowerNum;
    // Until the run has ended it counts as left, which is what remains if the player walks out.
    if (!run_->DungenoEnd()) {
        report_.result = RunResult::Left;
    } else {
        report_.result = TimeBlow::Instance->isEnd ? RunResult::Win : RunResult::Lose;
    }
}
