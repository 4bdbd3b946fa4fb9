#pragma once

#include <cmath>

#include "engine/core/Maths.h"

/// The share of the way to its goal that a value of that sharpness covers in that time.
inline float SmoothingShare(float sharpness, float deltaTime) {
    return engine::Clamp01(1 - std::exp(-sharpness * deltaTime));
}
