#pragma once

#include "engine/core/RandomGenerator.h"

class Hands;

/// Sends random input to whatever screen there is.
class Monkey {
public:
    Monkey(Hands& hands, uint64_t seed) : hands_(hands), random_(seed) {}

    /// Gives the input for the next frame, which mostly is none.
    void Act();
    /// Lifts its fingers, under which a button would take no other click.
    void LetGo();

private:
    bool Chance(float share) { return random_.Value() < share; }
    engine::Vec2 AnyPlace();
    void TapAnyButton();
    void SteerAnywhere();
    void Fumble();

    Hands& hands_;
    engine::RandomGenerator random_;
    double nextMove_ = 0;  // in real time, which a pause does not stop
};
