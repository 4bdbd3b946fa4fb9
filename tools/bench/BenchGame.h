#pragma once

#include <functional>
#include <span>

#include "app/Application.h"
#include "pack/Overrides.h"

/// The real game on its real package, launched afresh, on a virtual clock.
class BenchGame {
public:
    /// Seconds: one fixed step to a frame, so that all frames do the same kinds of work.
    static constexpr double kFrame = 0.02;
    static constexpr int kFramesPerSecond = 50;

    /// Empties the benchmark's data folder. It lies in the build, on a real disk as a player's does.
    static engine::Path FreshDataFolder();
    static engine::Path ContentFolder();

    explicit BenchGame(const SourceChanges& changes = {});

    void RunFrame(std::span<const engine::InputEvent> events = {});
    /// Throws when `done` does not hold within a minute of game time.
    void RunUntil(const std::function<bool()>& done);
    /// Throws when a callback has failed or an asset was missing: a game that skips work is no measure.
    void RequireSound();

private:
    Application application_;
};
