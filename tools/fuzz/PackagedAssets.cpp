/*
 * Loads the files of a package that end in ".bundle" into one asset library, and keeps them in a
 * list as well, from which Entries picks by kind.
 */
#include "fuzz/PackagedAssets.h"

#include "engine/content/Package.h"

using namespace engine;

// The base class is given a bundle without entries and a callback that does nothing; the real
// bundles follow through Add.
PackagedAssets::PackagedAssets(const Package& package)
    : AssetLibrary(std::make_shared<AssetBundle>("none", AssetBundle::Encode({})), [](auto, auto) {}) {
    for (const std::string& file : package.FileNames()) {
        if (!file.ends_with(".bundle")) continue;
        Add(packaged_.emplace_back(std::make_shared<AssetBundle>(file, *package.Read(file))));
    }
}

std::vector<AssetBundle::Entry> PackagedAssets::Entries(std::string_view kind) const {
    std::vector<AssetBundle::Entry> entries;
    for (const Ref<AssetBundle>& bundle : packaged_) {
        for (const AssetBundle::Entry& entry : bundle->Entries()) {
            if (kind.empty() || entry.kind == kind) entries.push_back(entry);
        }
    }
    return entries;
}
