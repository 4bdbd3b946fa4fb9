#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/RandomGenerator.h"

namespace engine {

/// Where each copy of a shape goes: its pose, multiplied by "copies", "repeat", "around" and "scatter".
std::vector<Mat4> ReadPlacements(Fields& fields, RandomGenerator& random);

}  // namespace engine
