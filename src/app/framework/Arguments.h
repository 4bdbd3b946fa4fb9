#pragma once

#include <any>
#include <vector>

/// The argument list of an event or of a state's entry.
using Arguments = std::vector<std::any>;
