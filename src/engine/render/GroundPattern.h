#pragma once

#include "engine/render/Picture.h"

namespace engine {

/// Worn flagstones that repeat without a seam. The channels, each about its middle value, are the
/// slope in x and in z, the brightness and the warmth.
Picture MakeGroundPattern();

}  // namespace engine
