#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/config/IResDatas.h"
#include "assets/config/ResSearchKeys.h"
#include "assets/settings/RuntimePlatform.h"

/// Holds the process's bundle config, and says where config files and bundles are read from.
class AssetBundleSettings {
public:
    using Factory = std::function<std::unique_ptr<IResDatas>()>;

    /// Below the persistent folder; the hot update fills it.
    static constexpr const char* kDownloadFolder = "DownLoad";
    static constexpr const char* kSourcePreference = "LoadResFromStreamingAssetsPath";

    /// Made by the factory on first use.
    static IResDatas& AssetBundleConfigFile();
    static void SetAssetBundleConfigFile(std::unique_ptr<IResDatas> config);
    static void SetAssetBundleConfigFileFactory(Factory factory);
    static std::vector<std::unique_ptr<IResDatas>>& SubProjectAssetBundleConfigFiles();

    /// Whether config files come from the package rather than the download folder. It is stored.
    static bool LoadAssetResFromStreamingAssetsPath();
    static void SetLoadAssetResFromStreamingAssetsPath(bool fromPackage);

    /// The downloaded copy of a bundle if there is one, else the packaged one.
    static std::string AssetBundleName2Url(const std::string& name);
    static std::string AssetBundleUrl2Name(std::string url);
    /// Empty for a platform without bundles.
    static std::string_view GetPlatformForAssetBundles(RuntimePlatform platform);
    /// "/AssetBundles/Android/".
    static std::string RELATIVE_AB_ROOT_FOLDER();
};
