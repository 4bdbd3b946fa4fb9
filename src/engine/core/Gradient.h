#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace engine {

inline float Mix(float from, float to, float t) {
    return glm::mix(from, to, t);
}

/// The value at the share `t` of a list of numbers or colours that are evenly spaced. There is at least one.
template <class T>
T GradientAt(const std::vector<T>& stops, float t) {
    const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
    const auto before = static_cast<size_t>(place);
    return before + 1 < stops.size() ? Mix(stops[before], stops[before + 1], glm::fract(place))
                                     : stops.back();
}

}  // namespace engine
