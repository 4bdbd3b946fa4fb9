#pragma once

#include "autoplay/Hands.h"
#include "autoplay/Monkey.h"
#include "autoplay/RunReport.h"
#include "engine/core/RandomGenerator.h"

enum class Policy {
    Play,    // as a decent player
    Idle,    // only starts each run
    Monkey,  // random input to every screen
};

/// Plays the running Application through pointer and key events alone, on a virtual clock. It reads the
/// scene to decide and has random numbers of its own, so the same seed gives the same game. Each
/// operation throws one line when the game quits or does not lead on.
class TestPlayer {
public:
    /// Seeded by the running world.
    explicit TestPlayer(Policy policy);

    /// Through the hot update and the login to the main menu, or into the run of a test launch.
    void Enter();
    /// Plays the run that has begun, or else a new one, and leaves it.
    RunReport PlayRun();
    /// Visits the screens beside the main menu. It comes after the runs, whose dice it would change.
    void Tour();

    /// How many callbacks have thrown and how many assets were missing.
    static int FaultCount();

    /// For whoever watches: to draw, to measure or to check.
    engine::Signal<>& FrameEnded() { return hands_.frameEnded; }

private:
    void BeginRun();
    /// False when the run does not end.
    bool PlayToEnd(const RunRecorder& run);
    /// False when `done` does not come to hold in that many seconds.
    bool LetMonkeyPlay(double seconds, const std::function<bool()>& done);

    Policy policy_;
    engine::RandomGenerator random_;
    Hands hands_;
    Monkey monkey_;
    bool hasSeenPopups_ = false;
    bool isStuck_ = false;
};
