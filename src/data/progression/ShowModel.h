#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

/// Puts a copy of the named template under `node`, with the template's own local pose. One that cannot
/// be loaded is the loader's to report, and nothing is shown.
void ShowModel(std::string_view name, engine::SceneObject& node);
