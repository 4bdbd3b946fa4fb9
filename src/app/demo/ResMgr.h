#pragma once

#include <map>
#include <string>

#include "app/framework/ModuleManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpriteAtlas.h"

namespace Corvane {

/// A cache over the built-in resources alone. What cannot be had is logged and comes back as none.
class ResMgr : public SingleTon<ResMgr>, public BaseModule {
public:
    /// Loads every built-in sprite atlas.
    ResMgr();

    /// `isCatch` keeps it for later calls with that path, whatever type they ask for.
    template <class T>
    engine::Ref<T> LoadResource(const std::string& path, bool isCatch) {
        return std::dynamic_pointer_cast<const T>(Load(T::kKind, path, isCatch));
    }
    engine::Ref<engine::Sprite> LoadSprie(const std::string& atlasName, const std::string& spriteName) const;
    engine::Ref<engine::Font> LoadFont(const std::string& fontPath) {
        return LoadResource<engine::Font>(fontPath, /*isCatch=*/false);
    }
    /// A new instance of the template at `path`; a root when `parent` is none.
    engine::Handle<engine::SceneObject> Instantiate(const std::string& path, engine::SceneObject* parent,
                                                    bool isCatch);

    int Priority() const override { return 0; }
    void Update() {}
    void Update(float, float) override {}
    void Shutdown() override {}

private:
    engine::Ref<engine::Asset> Load(std::string_view kind, const std::string& path, bool isCatch);

    std::map<std::string, engine::Ref<engine::Asset>> ht;
    std::map<std::string, engine::Ref<engine::SpriteAtlas>> AtlasDic;
};

}  // namespace Corvane
