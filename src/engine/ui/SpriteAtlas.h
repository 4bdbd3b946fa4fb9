#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// Sprites that are loaded together and then asked for by name.
class SpriteAtlas : public Asset {
public:
    static constexpr std::string_view kKind = "atlas";

    explicit SpriteAtlas(const AssetInput& input);

    /// None when it holds no such sprite.
    Ref<Sprite> GetSprite(std::string_view name) const;

    void Describe(Fields& fields) { fields.Require("sprites", sprites_); }

private:
    std::vector<Ref<Sprite>> sprites_;
};

}  // namespace engine
