/*
 * Maps the share of time that has passed to the share of a change that is done, one curve per
 * `Ease`. Shares from 1 up give exactly 1, so a change ends on its goal whichever curve it
 * follows.
 */
#include "engine/animation/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kOvershoot = 1.7f;  // carries a "Back" ease a tenth beyond its end
constexpr float kBounces = 3.5f;    // the first fall and three hops
constexpr float kWobbles = 3;

// Equals 2.7t³ - 1.7t², which dips to about -0.1 near t = 0.42 before it rises to 1.
float Back(float t) {
    return t * t * (t + kOvershoot * (t - 1));
}

// The cosine's zeros are the landings, at about t = 0.27, 0.57, 0.8 and 1. The squared factor
// lowers the later hops.
float Bounce(float t) {
    return 1 - std::abs(std::cos(kBounces * kPi * t * std::sqrt(t))) * (1 - t) * (1 - t);
}

float Elastic(float t) {
    return 1 - std::cos(kWobbles * 2 * kPi * t) * std::pow(1 - t, 4.0f);
}

}  // namespace

EnumNames NamesOf(Ease) {
    return {"Linear", "InQuad",  "OutQuad",   "InOutQuad",  "InCubic", "OutCubic",
            "InBack", "OutBack", "OutBounce", "OutElastic", "Step"};
}

float Eased(Ease ease, float t) {
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        // The halves meet at t = 0.5, where both give 0.5.
        case Ease::InOutQuad: return t < left ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(left);
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic: return Elastic(t);
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace engine
