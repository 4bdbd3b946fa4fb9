#pragma once

#include <map>
#include <string_view>

#include "assets/config/AssetData.h"

class ResSearchKeys;

/// Some bundles with their dependencies and the assets in them.
class AssetDataGroup {
public:
    using ABUnit = ::ABUnit;
    using SerializeData = GroupSerializeData;

    explicit AssetDataGroup(const SerializeData& data);

    SerializeData GetSerializeData() const { return {m_Key, mABUnitArray, entries_}; }
    void Reset();

    /// Lists a bundle as a unit and as an entry, and gives its index.
    int AddAssetBundleName(const std::string& abName, std::vector<std::string> depends);
    /// Of two entries with one name the first stays, with a warning.
    void AddAssetData(const AssetData& data);

    const AssetData* GetAssetData(const ResSearchKeys& keys) const;
    const ABUnit* GetABUnit(std::string_view assetName) const;
    bool GetAssetBundleDepends(std::string_view abName, std::vector<std::string>& result) const;
    /// One entry for each name, in the order they were added.
    std::vector<AssetData> AssetDatas() const;

private:
    using EntryMap = std::map<std::string, size_t>;

    void Enter(EntryMap& map, const std::string& key);
    const ABUnit* UnitOf(const AssetData& data) const;

    std::string m_Key;
    std::vector<ABUnit> mABUnitArray;
    std::vector<AssetData> entries_;
    EntryMap mAssetDataMap, mUUID4AssetData;  // into entries_
};
