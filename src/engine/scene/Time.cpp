/*
 * Turns real frame lengths into game time and splits that into fixed steps: Advance adds to
 * unstepped_, and NextFixedStep takes one step off per call until it returns false.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double kStep = 0.02;
constexpr double kLongestFrame = 0.1;  // after a stall the game slows down rather than leaps
constexpr double kStepRounding = 1e-7;

}  // namespace

float Time::StepFraction() {
    return static_cast<float>(std::clamp(unstepped_ / kStep, 0.0, 1.0));
}

void Time::Reset() {
    gameNow_ = realNow_ = gameDelta_ = realDelta_ = unstepped_ = 0;
    scale_ = 1;
    stepCount_ = 0;
    inFixedStep_ = false;
}

void Time::Advance(double realSeconds) {
    realDelta_ = std::max(realSeconds, 0.0);
    // The cap comes before the scale, so a 0.5 s frame at scale 2 gives 0.2 s.
    gameDelta_ = std::min(realDelta_, kLongestFrame) * scale_;
    realNow_ += realDelta_;
    gameNow_ += gameDelta_;
    unstepped_ += gameDelta_;
}

bool Time::NextFixedStep() {
    inFixedStep_ = unstepped_ >= kStep - kStepRounding;
    if (inFixedStep_) {
        unstepped_ -= kStep;
        ++stepCount_;
    }
    return inFixedStep_;
}

}  // namespace engine
