#pragma once

namespace engine {

/// Game time follows the time scale; real time does not.
enum class Clock { Game, Real };

/// The running world's clocks, in seconds.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    /// Float durations lie a hair off the frame times that they mean: what is this near its end is over.
    static constexpr double kRounding = 1e-5;

    /// The length of this frame, or of the step inside a fixed step.
    static float Delta(Clock clock = Clock::Game) {
        if (inFixedStep_) return kFixedStep;
        return static_cast<float>(clock == Clock::Game ? gameDelta_ : realDelta_);
    }
    /// Since the world began.
    static double Now(Clock clock = Clock::Game) { return clock == Clock::Game ? gameNow_ : realNow_; }

    /// 0 pauses game time. A change holds from the next frame.
    static float Scale() { return scale_; }
    static void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }

    static bool InFixedStep() { return inFixedStep_; }
    /// How many fixed steps have begun.
    static long StepCount() { return stepCount_; }
    /// How far this frame lies between the last fixed step and the next, from 0 to 1.
    static float StepFraction();

private:
    friend class World;

    static void Reset();
    static void Advance(double realSeconds);
    /// Ends the running step and begins the next, when one is due.
    static bool NextFixedStep();

    static inline double gameNow_ = 0, realNow_ = 0, gameDelta_ = 0, realDelta_ = 0, unstepped_ = 0;
    static inline float scale_ = 1;
    static inline long stepCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace engine
