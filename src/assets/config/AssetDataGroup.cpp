/*
 * Indexes the assets and bundles of one group. Every entry is appended to entries_, and two maps
 * hold positions in it, one by lower-case asset name and one by bundle and asset name joined. The
 * first entry to take a key keeps it. Lookups choose the map by whether the keys name a bundle,
 * and UnitOf leads from an entry to its bundle.
 */
#include "assets/config/AssetDataGroup.h"

#include "assets/config/ObjectAssetTypeCode.h"
#include "assets/config/ResSearchKeys.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

using namespace engine;

AssetDataGroup::AssetDataGroup(const SerializeData& data)
    : m_Key(data.mKey), mABUnitArray(data.mAbUnitArray) {
    // The bundles are already in place, which the duplicate warning needs to name them.
    for (const AssetData& entry : data.mAssetDataArray) AddAssetData(entry);
}

void AssetDataGroup::Reset() {
    *this = AssetDataGroup({m_Key});
}

// The bundle is also entered as an asset with an empty owner, so its UUID is just its name and
// GetABUnit can find it like any asset.
int AssetDataGroup::AddAssetBundleName(const std::string& abName, std::vector<std::string> depends) {
    const int index = static_cast<int>(mABUnitArray.size());
    mABUnitArray.push_back({abName, std::move(depends)});
    AddAssetData({abName, {}, index, ResLoadType::AssetBundle, ObjectAssetTypeCode::AssetBundle});
    return index;
}

void AssetDataGroup::AddAssetData(const AssetData& data) {
    entries_.push_back(data);
    Enter(mAssetDataMap, ToLower(data.mAssetName));
    Enter(mUUID4AssetData, data.UUID());
}

// Expects the new entry to be last in entries_. If "icon" comes from bundle "a" and then "b", the
// name "icon" keeps leading to "a" and a warning is logged, but "aicon" and "bicon" both remain in
// the other map.
void AssetDataGroup::Enter(EntryMap& map, const std::string& key) {
    const auto [place, isNew] = map.emplace(key, entries_.size() - 1);
    if (isNew) return;
    const auto bundleOf = [this](const AssetData& data) { return UnitOf(data) ? UnitOf(data)->abName : ""; };
    Log::Warning("Already Add AssetData :{0} \n OldAB:{1}      NewAB:{2}", entries_.back().mAssetName,
                 bundleOf(entries_[place->second]), bundleOf(entries_.back()));
}

const AssetData* AssetDataGroup::GetAssetData(const ResSearchKeys& keys) const {
    const EntryMap& map = keys.OwnerBundle.empty() ? mAssetDataMap : mUUID4AssetData;
    const auto found = map.find(keys.OwnerBundle + keys.AssetName);
    return found == map.end() ? nullptr : &entries_[found->second];
}

// The index can come from a config file, so it is checked: with 3 bundles, 0 to 2 are accepted,
// while -1 and 3 give null.
const ABUnit* AssetDataGroup::UnitOf(const AssetData& data) const {
    const bool listed = data.mAbIndex >= 0 && data.mAbIndex < std::ssize(mABUnitArray);
    return listed ? &mABUnitArray[data.mAbIndex] : nullptr;
}

const ABUnit* AssetDataGroup::GetABUnit(std::string_view assetName) const {
    const AssetData* data = GetAssetData(*ResSearchKeys::Allocate(assetName));
    return data ? UnitOf(*data) : nullptr;
}

// The result is overwritten in either case. True with an empty list means a known bundle without
// dependencies.
bool AssetDataGroup::GetAssetBundleDepends(std::string_view abName, std::vector<std::string>& result) const {
    const ABUnit* unit = GetABUnit(abName);
    result = unit ? unit->abDepends : std::vector<std::string>();
    return unit;
}

std::vector<AssetData> AssetDataGroup::AssetDatas() const {
    std::vector<AssetData> firsts;
    for (size_t i = 0; i < entries_.size(); ++i) {
        // Keeps an entry only if the name map points at it, which leaves out later entries of the
        // same name.
        if (mAssetDataMap.at(ToLower(entries_[i].mAssetName)) == i) firsts.push_back(entries_[i]);
    }
    return firsts;
}
