/*
 * Serves built-in resources from ResBridge::Library, which must be set before the first use, since
 * the constructor already reads it. The constructor fills a table of atlases for LoadSprie, while
 * Load keeps other assets by path when asked to. Instantiate loads a template through the same
 * path and copies it into the scene. Callers must be ready for a null result.
 */
#include "app/demo/ResMgr.h"

#include "app/framework/SystemObjectExtension.h"
#include "assets/ResBridge.h"
#include "engine/content/AssetLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"

using namespace engine;

namespace Corvane {
namespace {

/// Runs `work`; broken content is an error in the log and gives none.
template <class Work>
auto OrNone(const Work& work) -> decltype(work()) {
    // Catches ContentError alone; any other exception goes on to the caller.
    try {
        return work();
    } catch (const ContentError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

}  // namespace

ResMgr::ResMgr() {
    for (const AssetBundle::Entry& entry : ResBridge::Library->BuiltInEntries()) {
        if (entry.kind != SpriteAtlas::kKind) continue;
        const std::string name(entry.name);
        // AtlasDic holds the atlas itself, so the path cache need not. A failed load is stored as
        // null, which is why LoadSprie tests the entry as well as its presence.
        AtlasDic.emplace(name, LoadResource<SpriteAtlas>(name, /*isCatch=*/false));
    }
}

Ref<Asset> ResMgr::Load(std::string_view kind, const std::string& path, bool isCatch) {
    // The kind plays no part in a hit. A path cached as one type and then asked for as another
    // gives null from the cast in LoadResource.
    if (const auto cached = ht.find(path); cached != ht.end()) return cached->second;
    const Ref<Asset> asset = OrNone([&] { return ResBridge::Library->FindBuiltIn(kind, path); });
    if (!asset) {
        Log::Error("{}/GetInstance()/TResource 提取的资源找不到，请检查。 path={}",
                   FullClassName(typeid(*this)), path);
    } else if (isCatch) {
        // A failure is not cached, so the next call for that path tries again.
        ht.emplace(path, asset);
    }
    return asset;
}

Ref<Sprite> ResMgr::LoadSprie(const std::string& atlasName, const std::string& spriteName) const {
    const auto atlas = AtlasDic.find(atlasName);
    if (atlas == AtlasDic.end() || !atlas->second) {
        Log::Warning("atlas not Exist!:{}", atlasName);
        return nullptr;
    }
    const Ref<Sprite> sprite = atlas->second->GetSprite(spriteName);
    if (!sprite) Log::Warning("there is no Sprite \"{}\" in atlas\"{}\"", spriteName, atlasName);
    return sprite;
}

Handle<SceneObject> ResMgr::Instantiate(const std::string& path, SceneObject* parent, bool isCatch) {
    const Ref<Template> source = LoadResource<Template>(path, isCatch);
    // The lambda returns a pointer because OrNone needs a type that can be null. The engine::
    // prefix is required, as the member of the same name hides the free function.
    SceneObject* copy = source ? OrNone([&] { return &engine::Instantiate(source, parent); }) : nullptr;
    if (!copy)
        Log::Error("{}/Instantiate()/实例化资源不成功，请检查。 path={}", FullClassName(typeid(*this)), path);
    return copy;
}

}  // namespace Corvane
