#pragma once

#include "assets/config/AssetData.h"
#include "pack/CompiledContent.h"

/// What goes into one bundle.
struct PlannedBundle {
    std::set<CompiledContent::Key> assets;
    std::set<std::string> depends;
};

/// The bundle of a source's folder: "models/ores/deep/Rock.json" goes into "models_ores.bundle".
std::string BundleNameOf(const engine::Source& source);

/// The config's line for a source in that bundle, which is the first of its group.
AssetData ConfigEntryOf(const engine::Source& source, const std::string& bundle);

/// The bundles by name. Folders that need one another share the bundle of the first of them, so the
/// dependencies have no cycles.
std::map<std::string, PlannedBundle> PlanBundles(const CompiledContent& content);

/// The scenes that load before the resource kit starts and the sources in folders such as
/// "templates/resources", with all that they name.
std::set<CompiledContent::Key> PlanBuiltIns(const CompiledContent& content);
