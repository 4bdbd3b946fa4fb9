#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// A sum that stops at the ends of the int range.
inline int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}
