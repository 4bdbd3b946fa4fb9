#pragma once

#include <vector>

#include "engine/audio/Score.h"

namespace engine {

/// The mono sound of one note held for `seconds`, from silence to silence.
std::vector<float> RenderVoice(const Score::Instrument& instrument, int pitch, double seconds);

}  // namespace engine
