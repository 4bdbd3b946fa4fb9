#pragma once

#include "engine/core/RandomGenerator.h"
#include "engine/graphics/model/Palette.h"
#include "engine/graphics/model/Surface.h"

namespace engine {

/// Applies a shape's "color", "gradient", "vary" and "glow".
void Paint(Surface& surface, Fields& fields, const Palette& palette, RandomGenerator& random);

}  // namespace engine
