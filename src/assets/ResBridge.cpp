/*
 * Connects the resource kit to the engine. Run sets up the providers, registers the package
 * helper, then builds the asset library from the package's built-in resources and hands it to the
 * world. The library is given FetchBundleOf, which loads bundles through one loader kept for the
 * engine alone.
 */
#include "assets/ResBridge.h"

#include "assets/ResLoader.h"
#include "assets/config/AssetBundleSettings.h"
#include "assets/config/ObjectAssetTypeCode.h"
#include "assets/settings/ResServices.h"
#include "assets/settings/ResSettings.h"
#include "assets/settings/ZipFileHelper.h"
#include "engine/content/AssetLibrary.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

/// Holds the bundles of what the engine itself asks for by name, scenes above all.
struct EngineLoader : SingleTon<EngineLoader> {
    Pooled<ResLoader> loader = ResLoader::Allocate();
};

// Returns quietly when the config does not list the name or gives it no bundle. A scene is loaded
// as a resource of its own, while for anything else only the owning bundle is loaded, not the
// asset.
void FetchBundleOf(std::string_view kind, std::string_view name) {
    const auto keys = ResSearchKeys::Allocate(name, {}, kind);
    const AssetData* data = AssetBundleSettings::AssetBundleConfigFile().GetAssetData(*keys);
    if (!data || data->mOwnerBundleName.empty()) return;
    ResLoader& loader = *EngineLoader::Instance().loader;
    if (data->mAssetType == ResLoadType::ABScene) {
        loader.LoadResSync(*keys);
    } else {
        loader.LoadSync<AssetBundle>(data->mOwnerBundleName);
    }
}

Ref<AssetBundle> ReadBuiltIns(const Package& package) {
    auto bytes = package.Read(Package::kBuiltInEntry);
    if (!bytes)
        throw ContentError("cannot use the package " + package.File(), "it has no built-in resources");
    return std::make_shared<AssetBundle>(Package::kBuiltInEntry, std::move(*bytes));
}

}  // namespace

bool DebugInput::ShowResDebugInfo() const {
    return Input::Current().IsHeld(Key::F1);
}

void ResBridgeInit::CheckPackage(const std::string& file) {
    // The bundle is dropped at once; only the exception matters here.
    ReadBuiltIns(Package(file));
}

void ResBridgeInit::Run() {
    Create();
    ResServices& services = ResServices::Instance();
    const auto zipFileHelper = std::make_shared<ZipFileHelper>();
    services.Register<IZipFileHelper>(zipFileHelper);
    ResBridge::Library = std::make_shared<AssetLibrary>(ReadBuiltIns(zipFileHelper->mZipFile), FetchBundleOf);
    World::Current().SetAssets(*ResBridge::Library);
}

void ResBridgeInit::Create() {
    ResBridge::Setting = std::make_unique<ResSettings>();
    ResBridge::Platform = std::make_unique<PlatformFlags>();
    ResBridge::Input = std::make_unique<DebugInput>();
    // Registered before Library is set, so it also covers a Run that throws in between; resetting
    // an empty pointer does nothing. Library goes first, being the last one made.
    AtShutdown([] {
        ResBridge::Library.reset();
        ResBridge::Input.reset();
        ResBridge::Platform.reset();
        ResBridge::Setting.reset();
    });
}
