/*
 * Describes a resource that needs no bundle: it names no dependencies and is found in the library
 * by its type and path. Loading as such comes from RequestedRes.
 */
#pragma once

#include "assets/ObjectPool.h"
#include "assets/res/RequestedRes.h"

enum class InternalResNamePrefixType { Url, Folder };

/// A built-in resource, which ships in the package outside the bundles and is never patched.
class ResourcesRes : public RequestedRes {
public:
    static constexpr std::string_view kUrlPrefix = "resources://", kFolderPrefix = "resources/";

    static Pooled<ResourcesRes> Allocate(const std::string& name, InternalResNamePrefixType prefixType);

    std::string ToString() const override { return "Type:Resources " + Res::ToString(); }
    void Recycle2Cache() override { ObjectPool<ResourcesRes>::Instance().Recycle(this); }

private:
    bool CanLoad() override { return !mAssetName.empty(); }
    engine::Ref<engine::Asset> Read() override;
    std::string DescribeFailure(bool wasRequested) const override;

    // The name without its prefix. mAssetName keeps the prefix, so that searches with the full
    // name still match.
    std::string mPath;
};
