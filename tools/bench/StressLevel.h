#pragma once

#include <vector>

#include "engine/core/Maths.h"
#include "pack/Overrides.h"

/// The stress scene's level: 48 by 48 cells of ore blocks with lanes between them, round an open square.
/// It is the game's deepest level with another map, no hazards and no waves.
namespace StressLevel {

/// Makes it the only level.
SourceChanges Sources();
/// The centres of the cells without ore.
std::vector<engine::Vec3> OpenCells();
/// The crossings of a round through the lanes, which begins at the square.
std::vector<engine::Vec3> Round();

}  // namespace StressLevel
