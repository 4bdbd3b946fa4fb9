/*
 * Picks the class of resource for some search keys by asking a list of creators in turn. The order
 * matters: built-in paths come first, then bundles, then what the configs know, then images, and
 * last the creators added at run time. The chosen creator takes a resource from its pool and
 * copies the keys into it; nothing is loaded here.
 */
#include "assets/res/ResFactory.h"

#include "assets/config/AssetBundleSettings.h"
#include "assets/res/AssetBundleRes.h"
#include "assets/res/AssetRes.h"
#include "assets/res/ImageRes.h"
#include "assets/res/ResourcesRes.h"
#include "engine/core/Log.h"

namespace {

struct ResourcesResCreator : IResCreator {
    bool Match(const ResSearchKeys& keys) const override {
        // Neither prefix covers the other, since they part right after "resources", at '/' and
        // ':'. Both are in lower case, as the name in the keys is.
        return keys.AssetName.starts_with(ResourcesRes::kFolderPrefix) || IsUrl(keys);
    }
    std::shared_ptr<Res> Create(const ResSearchKeys& keys) const override {
        using enum InternalResNamePrefixType;
        auto res = ResourcesRes::Allocate(keys.AssetName, IsUrl(keys) ? Url : Folder);
        // Allocate takes no type, yet Read needs it to find the asset, and so does a later search
        // that names a type.
        res->AssetType = keys.AssetType;
        return res;
    }
    static bool IsUrl(const ResSearchKeys& keys) {
        return keys.AssetName.starts_with(ResourcesRes::kUrlPrefix);
    }
};

struct AssetBundleResCreator : IResCreator {
    bool Match(const ResSearchKeys& keys) const override {
        return keys.AssetType == engine::AssetBundle::kKind;
    }
    std::shared_ptr<Res> Create(const ResSearchKeys& keys) const override {
        // The bundle of the keys is not passed on; FindBundleRes searches without one.
        return AssetBundleRes::Allocate(keys.AssetName);
    }
};

struct AssetResCreator : IResCreator {
    bool Match(const ResSearchKeys& keys) const override {
        const AssetData* data = AssetBundleSettings::AssetBundleConfigFile().GetAssetData(keys);
        for (const auto& config : AssetBundleSettings::SubProjectAssetBundleConfigFiles()) {
            // The first config that knows the asset decides, the main one before the sub-projects.
            // If it lists a scene, the others are not asked and the scene creator gets its turn.
            if (!data) data = config->GetAssetData(keys);
        }
        return data && data->mAssetType == ResLoadType::ABAsset;
    }
    std::shared_ptr<Res> Create(const ResSearchKeys& keys) const override {
        return AssetRes::Allocate(keys.AssetName, keys.OwnerBundle, keys.AssetType);
    }
};

struct AssetBundleSceneResCreator : IResCreator {
    bool Match(const ResSearchKeys& keys) const override {
        const AssetData* data = AssetBundleSettings::AssetBundleConfigFile().GetAssetData(keys);
        return data && data->mAssetType == ResLoadType::ABScene;
    }
    std::shared_ptr<Res> Create(const ResSearchKeys& keys) const override {
        // With the keys' type, or a template of the scene's name would be taken for it.
        return AssetBundleSceneRes::Allocate(keys.AssetName, keys.OwnerBundle, keys.AssetType);
    }
};

// Stays abstract, as it leaves Match to the two creators below, which differ in their prefix
// alone.
struct ImageResCreator : IResCreator {
    std::shared_ptr<Res> Create(const ResSearchKeys& keys) const override {
        auto res = ImageRes::Allocate(keys.AssetName);
        res->AssetType = keys.AssetType;
        return res;
    }
};

struct NetImageResCreator : ImageResCreator {
    // ToNetImageResName writes "NetImage:", which the keys turn into lower case.
    bool Match(const ResSearchKeys& keys) const override { return keys.AssetName.starts_with("netimage:"); }
};

struct LocalImageResCreator : ImageResCreator {
    bool Match(const ResSearchKeys& keys) const override { return keys.AssetName.starts_with("localimage:"); }
};

struct Creators : SingleTon<Creators> {
    // Shared pointers, because a braced list copies its elements and a unique_ptr cannot be
    // copied.
    std::vector<std::shared_ptr<IResCreator>> list{
        std::make_shared<ResourcesResCreator>(), std::make_shared<AssetBundleResCreator>(),
        std::make_shared<AssetResCreator>(),     std::make_shared<AssetBundleSceneResCreator>(),
        std::make_shared<NetImageResCreator>(),  std::make_shared<LocalImageResCreator>()};
};

}  // namespace

std::shared_ptr<Res> ResFactory::Create(const ResSearchKeys& keys) {
    for (const auto& creator : Creators::Instance().list) {
        if (creator->Match(keys)) return creator->Create(keys);
    }
    engine::Log::Error("Failed to Create Res. Not Find By ResSearchKeys:" + keys.ToString());
    return nullptr;
}

void ResFactory::AddResCreator(std::unique_ptr<IResCreator> creator) {
    Creators::Instance().list.push_back(std::move(creator));
}
