#pragma once

#include "fuzz/FuzzTarget.h"
#include "fuzz/PackagedAssets.h"

/// One kind of asset, as a patch delivers it: decoded, checked and, in a world of its own, put to use.
class AssetTarget : public FuzzTarget {
public:
    AssetTarget(std::string kind, const engine::Package& package);

    std::vector<std::string> Seeds() const override;
    bool Run(std::string_view bytes) override;

private:
    std::string kind_;
    PackagedAssets assets_;
};
