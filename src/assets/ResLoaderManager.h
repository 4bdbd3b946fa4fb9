#pragma once

#include <string_view>

#include "app/framework/SingleTon.h"
#include "assets/ResLoader.h"

/// Owns the loader through which game code loads, so what it loads stays loaded for the whole run.
class ResLoaderManager : public SingleTon<ResLoaderManager> {
public:
    Pooled<ResLoader> resLoader = ResLoader::Allocate();

    void Init();
    /// A new instance of the template under `parent`, with its local pose reset; none when it is missing.
    engine::Handle<engine::SceneObject> LoadUI(std::string_view name, engine::SceneObject* parent);
    template <class T = engine::Sprite>
    engine::Ref<T> LoadSprite(std::string_view name) {
        return resLoader ? resLoader->LoadSync<T>(name) : nullptr;
    }
    /// Gives the loader back.
    void OnDestroy() { resLoader.reset(); }
};

/// An asset through the game-wide loader; none, after an error in the log, when it is missing or broken.
template <class T>
engine::Ref<T> LoadAsset(std::string_view name) {
    const auto& loader = ResLoaderManager::Instance().resLoader;
    return loader ? loader->LoadSync<T>(name) : nullptr;
}

template <class T = engine::Sprite>
engine::Ref<T> LoadSprite(std::string_view name) {
    return LoadAsset<T>(name);
}
