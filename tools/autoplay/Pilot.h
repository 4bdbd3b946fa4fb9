#pragma once

#include "autoplay/CaveMap.h"
#include "engine/core/RandomGenerator.h"

class Hands;

/// Plays one run as a decent player does: with a plan, but also with a reaction time, an unsteady thumb
/// and moments in which the eyes are elsewhere.
class Pilot {
public:
    /// The miner must have landed.
    Pilot(Hands& hands, uint64_t seed) : hands_(hands), random_(seed) {}

    /// Gives the input for the next frame.
    void Act();

private:
    void Glance();
    engine::Vec2 FollowRoute(engine::Vec2 miner);
    /// A better direction than `wish`, when that one leads into harm.
    std::optional<engine::Vec2> Dodge(const Surroundings& seen, engine::Vec2 wish) const;
    float HarmAlong(const Surroundings& seen, engine::Vec2 direction) const;

    // The HUD's buttons, in PilotButtons.cpp.
    void UseProps(const Surroundings& seen);
    bool IsTimeFor(int itemId, const Surroundings& seen) const;
    void ChooseUpgrade();

    Hands& hands_;
    engine::RandomGenerator random_;
    CaveMap map_;
    CaveMap::Route route_;
    std::optional<engine::Vec2> dodge_;  // overrides the route until the next glance
    float thumbError_ = 0;               // radians

    // Moments of game time.
    double nextGlance_ = 0, nextPlan_ = 0, nextProp_ = 0;
    std::optional<double> cardsRead_;
};
