/*
 * Steers the miner through a run with a person's limits. Every few tenths of a second a glance
 * reads the surroundings, renews the route from the map if need be, and decides on a dodge, a
 * thumb error, props and upgrades. Between glances Act goes on with those decisions, so the player
 * reacts late on purpose; only the miner's own position is read each frame.
 */
#include "autoplay/Pilot.h"

#include <algorithm>

#include "autoplay/Hands.h"
#include "dungeon/player/PlayerMove.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

// Seconds.
constexpr float kShortestReaction = 0.25f, kLongestReaction = 0.45f;
constexpr float kLapse = 0.9f;
constexpr double kPlanPeriod = 0.6;

constexpr size_t kAttention = 7;      // threats
constexpr float kLapseChance = 0.1f;  // at each glance
constexpr float kThumbError = 0.2f;   // radians, at most
constexpr float kArrived = 0.7f;      // units from a cell's middle

// A dodge tries these directions over these steps.
constexpr int kDirections = 12;
constexpr int kForesightSteps = 4;
constexpr float kForesightStep = 0.16f;  // seconds
constexpr float kComfort = 1.2f;         // units beyond a threat's reach
constexpr float kBodyRadius = 0.5f;
constexpr float kBearableHarm = 2;
constexpr float kWishWeight = 8;  // the harm that keeping to the route is worth

Vec2 Turned(Vec2 direction, float radians) {
    const float sine = std::sin(radians), cosine = std::cos(radians);
    return {direction.x * cosine - direction.y * sine, direction.x * sine + direction.y * cosine};
}

/// Nobody keeps track of a whole horde.
void KeepNearestThreats(Surroundings& seen) {
    std::ranges::stable_sort(seen.threats, {}, [&](const Threat& threat) {
        // Ranks by the distance to the edge of a threat's reach, so a large one far off can come
        // before a small one nearby.
        return glm::distance(threat.position, seen.miner) - threat.radius;
    });
    if (seen.threats.size() > kAttention) seen.threats.resize(kAttention);
}

}  // namespace

void Pilot::Act() {
    if (Time::Now() >= nextGlance_) Glance();
    const Vec2 miner = OnGround(PlayerMove::Instance->Object().Position());
    hands_.Steer(Turned(dodge_ ? *dodge_ : FollowRoute(miner), thumbError_));
}

void Pilot::Glance() {
    const double now = Time::Now();
    Surroundings seen = Surroundings::Read();
    KeepNearestThreats(seen);
    // A dodge leads away from the route, so the old one is not trusted until the plan is due.
    if (now >= nextPlan_ || dodge_ || route_.empty()) {
        route_ = map_.Plan(seen);
        nextPlan_ = now + kPlanPeriod;
    }
    dodge_ = Dodge(seen, FollowRoute(seen.miner));
    thumbError_ = random_.Range(-kThumbError, kThumbError);
    UseProps(seen);
    ChooseUpgrade();

    const bool lapses = random_.Value() < kLapseChance;
    nextGlance_ = now + (lapses ? kLapse : random_.Range(kShortestReaction, kLongestReaction));
}

Vec2 Pilot::FollowRoute(Vec2 miner) {
    while (!route_.empty() && glm::distance(route_.front(), miner) < kArrived) route_.pop_front();
    // The loop above has dropped the points closer than 0.7 units, so the vector normalized here
    // is never zero.
    return route_.empty() ? Vec2(0) : glm::normalize(route_.front() - miner);
}

std::optional<Vec2> Pilot::Dodge(const Surroundings& seen, Vec2 wish) const {
    float least = HarmAlong(seen, wish);
    // Below a harm of 2, or while isWuDi is set, the route is simply kept.
    if (least < kBearableHarm || PlayerMove::Instance->isWuDi) return std::nullopt;
    std::optional<Vec2> best;
    for (int i = 0; i < kDirections; ++i) {
        const Vec2 direction = Turned({1, 0}, 2 * kPi * static_cast<float>(i) / kDirections);
        // Straying costs 0 along the wish, 4 at a right angle and 8 straight back. Without a route
        // the wish is zero and every direction costs 4, so moving must save more than that over
        // standing still.
        const float harm = HarmAlong(seen, direction) + kWishWeight * (1 - glm::dot(direction, wish)) / 2;
        if (harm >= least) continue;
        least = harm;
        best = direction;
    }
    return best;
}

float Pilot::HarmAlong(const Surroundings& seen, Vec2 direction) const {
    float harm = 0;
    Vec2 position = seen.miner;
    for (int step = 1; step <= kForesightSteps; ++step) {
        const Vec2 next = position + direction * seen.speed * kForesightStep;
        // Looks half a unit ahead of the step. A blocked step leaves the miner where it is while
        // the threats keep closing in, so running into a wall scores badly.
        if (!map_.IsBlocked(next + direction * kBodyRadius)) position = next;
        for (const Threat& threat : seen.threats) {
            const float closing = threat.speed * kForesightStep * static_cast<float>(step);
            // Assumes that the threat comes straight at the miner. A harm of 4 at a gap of 0.6
            // adds 4 * 0.5 / 4 = 0.5 for this step.
            const float gap = glm::distance(position, threat.position) - closing - threat.radius;
            // It keeps growing inside the reach, so that the way out is the best one.
            harm += threat.harm * std::max(1 - gap / kComfort, 0.0f) / kForesightSteps;
        }
    }
    return harm;
}
