/*
 * Reads a list of sprites from JSON and finds them by name regardless of case, skipping empty
 * references and returning the first in file order when names repeat.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/content/ContentFolder.h"
#include "engine/core/Strings.h"

namespace engine {

ENGINE_ASSET(SpriteAtlas);
ENGINE_SOURCE("atlases", ".json", SpriteAtlas, CompileJson);

SpriteAtlas::SpriteAtlas(const AssetInput& input) : Asset(input) {
    ReadJson(input, *this);
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const Ref<Sprite>& sprite : sprites_) {
        if (sprite && ToLower(sprite->Name()) == ToLower(name)) return sprite;
    }
    return nullptr;
}

}  // namespace engine
