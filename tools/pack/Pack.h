#pragma once

#include <map>
#include <string>

#include "pack/CompiledContent.h"

/// Where a package holds its bundles and their config file.
inline const std::string kPackagedBundleFolder = "assets/AssetBundles/Android/";

/// The entries of the package for that content, by name; the same input gives the same bytes. No world
/// may be running. Throws ContentError with every fault of the content, one to a line.
std::map<std::string, std::string> Pack(const engine::ContentFolder& folder, const std::string& version,
                                        const CompiledContent::Checks& checks = engine::ContentCheck::All());
