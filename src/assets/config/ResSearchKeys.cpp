/*
 * Turns a client's request into pooled keys and tests resources against them. Allocate lowers the
 * name and the bundle but keeps the case of the type, so Match, which compares exactly, needs
 * resources whose name and bundle are in lower case.
 */
#include "assets/config/ResSearchKeys.h"

#include <fmt/core.h>

#include "assets/res/Res.h"
#include "engine/core/Strings.h"

Pooled<ResSearchKeys> ResSearchKeys::Allocate(std::string_view assetName, std::string_view ownerBundleName,
                                              std::string_view assetType) {
    auto keys = ObjectPool<ResSearchKeys>::Instance().Allocate();
    keys->AssetName = engine::ToLower(assetName);
    keys->OwnerBundle = engine::ToLower(ownerBundleName);
    keys->AssetType = assetType;
    keys->OriginalAssetName = assetName;
    return keys;
}

bool ResSearchKeys::Match(const Res& res) const {
    return res.AssetName() == AssetName && (AssetType.empty() || res.AssetType == AssetType) &&
           (OwnerBundle.empty() || res.OwnerBundleName == OwnerBundle);
}

std::string ResSearchKeys::ToString() const {
    return fmt::format("AssetName:{0} BundleName:{1} TypeName:{2}", AssetName, OwnerBundle, AssetType);
}

// OriginalAssetName keeps its old text here; the next Allocate overwrites it.
void ResSearchKeys::OnRecycled() {
    AssetName.clear();
    OwnerBundle.clear();
    AssetType.clear();
}
