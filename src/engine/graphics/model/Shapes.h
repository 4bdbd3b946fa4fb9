#pragma once

#include <optional>

#include "engine/content/Fields.h"
#include "engine/graphics/model/Surface.h"

namespace engine {

/// The basic shape that one of the members names, without colour; none when none does.
std::optional<Surface> MakeShape(Fields& fields);

/// A whole number within limits, or `fallback` when the member is not there.
int ReadCount(Fields& fields, std::string_view name, int fallback, int least, int most = 256);

}  // namespace engine
