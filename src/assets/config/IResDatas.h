#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assets/config/AssetData.h"
#include "engine/scene/Handle.h"

class AssetDataGroup;
class ResSearchKeys;

/// What the config files say: which bundle holds each asset, and which bundles each bundle needs.
class IResDatas : public engine::Tracked {
public:
    /// Empty for a bundle that no group knows, too.
    virtual std::vector<std::string> GetAllDependenciesByUrl(const std::string& url) const = 0;
    /// Adds a config file. One that cannot be read is an error in the log, and false; one that lists no
    /// group adds nothing, and is false too.
    virtual bool LoadFromFile(const std::string& path) = 0;
    virtual void Reset() = 0;
    /// The same in a later frame; `done` is dropped when its owner goes.
    virtual void LoadFromFileAsync(const std::string& path, engine::Owner owner,
                                   std::function<void()> done) = 0;
    virtual const AssetData* GetAssetData(const ResSearchKeys& resSearchKeys) = 0;
    /// For building a config: lists a bundle in a group of its own, and gives its index there.
    virtual int AddAssetBundleName(const std::string& abName, std::vector<std::string> depends,
                                   AssetDataGroup*& group) = 0;
};
