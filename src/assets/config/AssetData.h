#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class ResLoadType : int16_t { AssetBundle, ABAsset, ABScene, Internal, NetImageRes, LocalImageRes };

/// Says where one asset, scene or bundle is found. Names are in lower case.
struct AssetData {
    std::string UUID() const { return mOwnerBundleName + mAssetName; }
    bool operator==(const AssetData&) const = default;

    std::string mAssetName;
    std::string mOwnerBundleName;
    int32_t mAbIndex = 0;  // into its group's bundles
    ResLoadType mAssetType = ResLoadType::AssetBundle;
    int16_t mAssetObjectTypeCode = 0;
};

/// A bundle and those that must be loaded before it.
struct ABUnit {
    bool operator==(const ABUnit&) const = default;

    std::string abName;
    std::vector<std::string> abDepends;
};

/// A group of bundles as a config file holds it.
struct GroupSerializeData {
    bool operator==(const GroupSerializeData&) const = default;

    std::string mKey;
    std::vector<ABUnit> mAbUnitArray;
    std::vector<AssetData> mAssetDataArray;
};

/// All that a config file holds.
struct ConfigSerializeData {
    bool operator==(const ConfigSerializeData&) const = default;

    std::vector<GroupSerializeData> mAssetDataGroup;
};
