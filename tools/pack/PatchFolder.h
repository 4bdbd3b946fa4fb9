#pragma once

#include "engine/core/Files.h"
#include "hotupdate/ServerInfo.h"

/// What a patch is made from, and where it goes.
struct PatchOrder {
    std::string shippedPackage, newPackage;
    engine::Path folder;  // the root of the web server
    std::string url;      // at which players reach that folder
    std::string description;
    HotType hotType = HotType::Relase;
};

/// Adds a patch set for the shipped package's version to the folder (docs/patching.md), and returns it.
/// Throws one line when a package or the folder's manifest cannot be read, or a file cannot be written.
Pathces WritePatchFolder(const PatchOrder& order);
