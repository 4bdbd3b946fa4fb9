#pragma once

#include "engine/audio/Pcm.h"
#include "engine/audio/Score.h"

namespace engine {

/// Renders a score at its loudness, or as near as it can get without clipping. The same score always
/// gives the same samples. What rings past the end of a loop is heard at its start.
Pcm Synthesise(const Score& score);

}  // namespace engine
