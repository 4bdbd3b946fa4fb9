#pragma once

#include <map>
#include <string>

#include "engine/core/Files.h"

/// Source texts by their path in the content folder, such as "maps/level_1010.map".
using SourceChanges = std::map<std::string, std::string>;

/// Makes the game in `dataFolder` start with some sources replaced or added, as after a patch to the
/// package that was packed from `contentFolder`. It compiles only those sources and the ones based on
/// them, and checks nothing more, so that a test can also hand the game broken content.
void WriteOverrides(const SourceChanges& changes, const engine::Path& contentFolder,
                    const engine::Path& packageFile, const engine::Path& dataFolder);
