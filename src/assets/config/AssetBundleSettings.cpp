/*
 * Holds the bundle config for the whole process and works out the paths of config files and
 * bundles. The config is created by a replaceable factory on first use and then shared by all
 * callers. A stored preference selects the source of config files, but AssetBundleName2Url does
 * not consult it: it checks for a downloaded copy of each bundle and otherwise names the packaged
 * one.
 */
#include "assets/config/AssetBundleSettings.h"

#include <filesystem>

#include "assets/ResBridge.h"
#include "assets/config/ResDatas.h"
#include "engine/core/Preferences.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

struct Configs : SingleTon<Configs> {
    AssetBundleSettings::Factory factory = [] { return std::make_unique<ResDatas>(); };
    std::unique_ptr<IResDatas> main;
    std::vector<std::unique_ptr<IResDatas>> subProjects;
};

std::string BundleFolderIn(const std::string& root) {
    return root + "AssetBundles/" + ResBridge::Setting->GetPlatformName() + "/";
}

}  // namespace

IResDatas& AssetBundleSettings::AssetBundleConfigFile() {
    Configs& configs = Configs::Instance();
    if (!configs.main) configs.main = configs.factory();
    return *configs.main;
}

// Destroys the former config, so references obtained from AssetBundleConfigFile end here. Passing
// null makes the factory build a new one on next use.
void AssetBundleSettings::SetAssetBundleConfigFile(std::unique_ptr<IResDatas> config) {
    Configs::Instance().main = std::move(config);
}

// Has no effect on a config that already exists.
void AssetBundleSettings::SetAssetBundleConfigFileFactory(Factory factory) {
    Configs::Instance().factory = std::move(factory);
}

std::vector<std::unique_ptr<IResDatas>>& AssetBundleSettings::SubProjectAssetBundleConfigFiles() {
    return Configs::Instance().subProjects;
}

bool AssetBundleSettings::LoadAssetResFromStreamingAssetsPath() {
    // The default of 1 selects the package until a choice has been stored.
    return World::Current().GetPreferences().GetInt(kSourcePreference, 1) == 1;
}

void AssetBundleSettings::SetLoadAssetResFromStreamingAssetsPath(bool fromPackage) {
    World::Current().GetPreferences().SetBool(kSourcePreference, fromPackage);
}

std::string AssetBundleSettings::AssetBundleName2Url(const std::string& name) {
    const std::string downloaded = ResBridge::Setting->PersistentDataPath() + kDownloadFolder + "/" + name;
    std::error_code ignored;
    // The name may come from a downloaded config file.
    const bool staysInside = ("/" + name).find("/../") == name.npos;
    // The slash put before the name lets the test catch "../x" as well as "a/../x", while "a..b"
    // passes. A file system error counts as no downloaded copy instead of throwing.
    if (staysInside && std::filesystem::is_regular_file(downloaded, ignored)) return downloaded;
    return BundleFolderIn(ResBridge::Setting->StreamingAssetsPath()) + name;
}

// Removes each occurrence of either bundle folder. With the root "/data/" and the platform name
// "Android", "/data/AssetBundles/Android/ui/main" becomes "ui/main". The search resumes at the
// same position because the text after the match has moved there.
std::string AssetBundleSettings::AssetBundleUrl2Name(std::string url) {
    IResSettings& settings = *ResBridge::Setting;
    for (const std::string& root : {settings.StreamingAssetsPath(), settings.PersistentDataPath()}) {
        const std::string folder = BundleFolderIn(root);
        for (size_t at = 0; (at = url.find(folder, at)) != url.npos;) url.erase(at, folder.size());
    }
    return url;
}

std::string_view AssetBundleSettings::GetPlatformForAssetBundles(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::MacPlayer: return "OSX";
        case RuntimePlatform::WindowsPlayer: return "Windows";
        case RuntimePlatform::IosPlayer: return "iOS";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::LinuxPlayer: return "Linux";
        case RuntimePlatform::WebPlayer: return "WebGL";
        case RuntimePlatform::StorePlayerX86:
        case RuntimePlatform::StorePlayerX64:
        case RuntimePlatform::StorePlayerArm: return "WSAPlayer";
        default: return {};
    }
}

// Starts with a slash because it is appended to a parent directory, whereas BundleFolderIn expects
// its root to end with one.
std::string AssetBundleSettings::RELATIVE_AB_ROOT_FOLDER() {
    return "/AssetBundles/" + std::string(GetPlatformForAssetBundles(kRunningPlatform)) + "/";
}
