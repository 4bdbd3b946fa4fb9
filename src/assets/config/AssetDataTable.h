#pragma once

#include <unordered_map>

#include "assets/config/AssetData.h"

class ResSearchKeys;

/// The asset index: finds the entry for a name, a bundle and a kind.
class AssetDataTable {
public:
    void Add(const AssetData& data) { NameIndex[data.mAssetName].push_back(data); }

    /// The first entry of that name and bundle, one of that kind if there is any.
    const AssetData* GetAssetDataByResSearchKeys(const ResSearchKeys& resSearchKeys) const;

private:
    std::unordered_map<std::string, std::vector<AssetData>> NameIndex;
};
