/*
 * Finds an asset's entry by name first, then narrows by bundle and kind in the order of adding.
 */
#include "assets/config/AssetDataTable.h"

#include "assets/config/ObjectAssetTypeCode.h"
#include "assets/config/ResSearchKeys.h"

const AssetData* AssetDataTable::GetAssetDataByResSearchKeys(const ResSearchKeys& resSearchKeys) const {
    const auto named = NameIndex.find(resSearchKeys.AssetName);
    if (named == NameIndex.end()) return nullptr;
    const int16_t code = ObjectAssetTypeCode::ToIndexCode(resSearchKeys.AssetType);
    const AssetData* first = nullptr;
    for (const AssetData& data : named->second) {
        if (!resSearchKeys.OwnerBundle.empty() && data.mOwnerBundleName != resSearchKeys.OwnerBundle)
            continue;
        if (code == 0 || data.mAssetObjectTypeCode == code) return &data;
        // With no entry of the wanted kind, the first that passed the bundle test is the answer.
        if (!first) first = &data;
    }
    return first;
}
