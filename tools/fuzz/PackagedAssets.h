#pragma once

#include "engine/content/AssetLibrary.h"

namespace engine {
class Package;
}

/// Every bundle of a package, loaded at once and without the resource kit.
class PackagedAssets : public engine::AssetLibrary {
public:
    explicit PackagedAssets(const engine::Package& package);

    /// The stored assets of one kind, or of all with an empty one.
    std::vector<engine::AssetBundle::Entry> Entries(std::string_view kind = {}) const;

private:
    std::vector<engine::Ref<engine::AssetBundle>> packaged_;
};
