#pragma once

#include <vector>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// Worn flagstones that repeat without a seam. The channels, each about its middle value, are the
/// slope in x and in z, the brightness and the warmth. Each picture after the first is half as wide,
/// down to one pixel: the software driver takes longer to make those than to load a level.
std::vector<Bitmap> MakeGroundPattern();

}  // namespace engine
