#pragma once

#include <string>

#include "engine/scene/Handle.h"

class Dunegno;

enum class RunResult { Win, Lose, Left, Stuck };

/// How one run went.
struct RunReport {
    /// One line of JSON.
    std::string ToString() const;

    int layer = 0;
    int level = 0;
    RunResult result = RunResult::Left;
    int clock = 0;  // seconds since the landing
    int gold = 0;
    int diamonds = 0;
    int flowers = 0;
};

/// Keeps the report of the run that has just begun up to date, for as long as that run exists.
class RunRecorder : public engine::Tracked {
public:
    RunRecorder();

    /// Call it after every frame.
    void Update();
    /// The player has left or restarted the run.
    bool IsOver() const;
    /// The run's scene is there and the miner has landed in it.
    bool HasLanded() const;
    const RunReport& Report() const { return report_; }

private:
    engine::Handle<Dunegno> run_;
    RunReport report_;
};
