#pragma once

#include <string>
#include <string_view>

#include "assets/ObjectPool.h"

class Res;

/// What a client asks the resource kit for. An empty bundle or type matches any.
class ResSearchKeys {
public:
    static Pooled<ResSearchKeys> Allocate(std::string_view assetName, std::string_view ownerBundleName = {},
                                          std::string_view assetType = {});

    bool Match(const Res& res) const;
    std::string ToString() const;

    std::string AssetName, OwnerBundle;  // in lower case
    std::string AssetType;               // an asset class's kKind
    std::string OriginalAssetName;
    bool IsRecycled = false;

private:
    friend ObjectPool<ResSearchKeys>;
    friend Recycler;

    ResSearchKeys() = default;

    void Recycle2Cache() { ObjectPool<ResSearchKeys>::Instance().Recycle(this); }
    void OnRecycled();
};
