/*
 * Drives the game from launch to the end of a run, frame by frame, under one of three policies.
 * Enter comes first and leads to the main menu or into a run; PlayRun then starts a run if none is
 * on, plays it to its end and goes home. The waiting loops have a deadline in virtual time, so a
 * game that hangs yields a stuck run or an exception. A stuck run is not left at once: isStuck_
 * carries it over to the next PlayRun.
 */
#include "autoplay/TestPlayer.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "assets/ResLoader.h"
#include "autoplay/Menus.h"
#include "autoplay/Pilot.h"
#include "autoplay/Screen.h"
#include "dungeon/state/Dunegno.h"
#include "dungeon/state/DungenoManager.h"
#include "engine/scene/Time.h"
#include "ui/panels/BattleMainPanel.h"
#include "ui/panels/FightLosePanel.h"
#include "ui/panels/FightWinPanel.h"
#include "ui/panels/LoginPanel.h"
#include "ui/panels/MainUIPanel.h"

using namespace engine;

namespace {

// Seconds.
constexpr double kOvertime = 900;  // beyond the level's own time, after which a run is stuck
constexpr double kMonkeyAtLogin = 5;
constexpr double kMonkeyInMenus = 1800;

// Keeps the player's random numbers apart from the game's, which start from the same seed.
constexpr uint64_t kSeedSalt = 0x7465'7374'706c'6179;

bool IsEndPanelOpen() {
    return IsOpen<FightWinPanel>() || IsOpen<FightLosePanel>();
}

}  // namespace

// The monkey needs the hands and a random number, so random_ and hands_ have to stay declared
// before monkey_.
TestPlayer::TestPlayer(Policy policy)
    : policy_(policy),
      random_(World::Current().GetPlatform().seed ^ kSeedSalt),
      monkey_(hands_, random_.Next()) {}

int TestPlayer::FaultCount() {
    return World::Current().FailureCount() + ResLoader::FailureCount();
}

void TestPlayer::Enter() {
    hands_.RunFrame();
    PassHotUpdate(hands_);
    hands_.Await("the first screen", [] { return IsOpen<LoginPanel>() || IsOpen<BattleMainPanel>(); });
    // Whether the monkey got through does not matter, as LogIn takes over if the login is still
    // open.
    if (policy_ == Policy::Monkey) LetMonkeyPlay(kMonkeyAtLogin, [] { return !IsOpen<LoginPanel>(); });
    // The monkey's last click may have asked for the next scene.
    hands_.RunFrame();
    hands_.RunFrame();
    if (IsOpen<LoginPanel>()) LogIn(hands_);
    if (IsOpen<MainUIPanel>()) hands_.Look();
}

RunReport TestPlayer::PlayRun() {
    if (std::exchange(isStuck_, false)) GoHome(hands_);
    if (!IsInRun()) BeginRun();

    RunRecorder run;
    // The callback refers to a local, so the recorder goes along as its owner.
    hands_.frameEnded.Add(run, [&run] { run.Update(); });
    isStuck_ = !PlayToEnd(run);
    // The monkey may have left the run by its own clicks, and then there is no way home to take.
    if (!isStuck_ && !run.IsOver()) GoHome(hands_);

    RunReport report = run.Report();
    if (isStuck_) report.result = RunResult::Stuck;
    return report;
}

void TestPlayer::Tour() {
    if (IsOpen<MainUIPanel>()) TourMenus(hands_);
}

void TestPlayer::BeginRun() {
    // The monkey gets no help: its own clicks must find the way into a run within 1800 seconds.
    if (policy_ == Policy::Monkey) {
        if (!LetMonkeyPlay(kMonkeyInMenus, IsInRun)) throw std::runtime_error("No click starts a run");
        return;
    }
    if (policy_ == Policy::Play) PickStartProps(hands_);
    StartRun(hands_);
}

bool TestPlayer::PlayToEnd(const RunRecorder& run) {
    // A level of 300 seconds may take 1200 before the run counts as stuck.
    const double allowed = DungenoManager::Instance().Dunegno()->LevelTime + kOvertime;
    // For the monkey a run ends when it is left, since an end panel is just one more screen to
    // click on. The other policies stop at that panel.
    if (policy_ == Policy::Monkey) return LetMonkeyPlay(allowed, [&] { return run.IsOver(); });

    // The popups are visited once in a player's life, in its first run.
    if (policy_ == Policy::Play && !std::exchange(hasSeenPopups_, true)) TourRunPopups(hands_);

    std::optional<Pilot> pilot;
    for (const double end = Time::Now(Clock::Real) + allowed; !IsEndPanelOpen(); hands_.RunFrame()) {
        if (Time::Now(Clock::Real) > end) return false;
        // This still runs the next frame, which stands in the loop's header.
        if (policy_ != Policy::Play || !run.HasLanded()) continue;
        // Built only now because a Pilot needs a landed miner. Each run gets a fresh one with its
        // own seed.
        if (!pilot) pilot.emplace(hands_, random_.Next());
        pilot->Act();
    }
    return true;
}

bool TestPlayer::LetMonkeyPlay(double seconds, const std::function<bool()>& done) {
    const double end = Time::Now(Clock::Real) + seconds;
    for (; !done() && Time::Now(Clock::Real) < end; hands_.RunFrame()) monkey_.Act();
    // Lets go of whatever the monkey still holds, so that it does not leak into what follows.
    monkey_.LetGo();
    return done();
}
