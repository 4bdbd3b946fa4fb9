#pragma once

#include "engine/content/ContentFolder.h"

namespace engine {

/// Turns a model (docs/content/models.md) into the bytes of a Mesh. Throws ContentError.
std::string BakeModel(const Source& source);

}  // namespace engine
