#pragma once

#include "engine/content/Asset.h"
#include "engine/graphics/Bitmap.h"
#include "engine/ui/Geometry.h"

namespace engine {

/// A drawing that is sharp at any size (docs/content/sprites.md).
class Sprite : public Asset {
public:
    static constexpr std::string_view kKind = "sprite";

    explicit Sprite(const AssetInput& input);

    /// In layout pixels.
    Vec2 Size() const { return size_; }
    /// The borders that keep their size when the sprite is stretched.
    const Borders& Slices() const { return slices_; }
    bool IsSliced() const { return slices_.Sum() != Vec2(0); }

    /// The picture at that width in pixels, its colours multiplied by their alpha.
    /// Throws ContentError when it cannot be drawn.
    Bitmap Rasterise(int width) const;

    void Check(AssetSource&) const override;

private:
    std::string file_, svg_;
    Vec2 size_{0};
    Borders slices_;
};

}  // namespace engine
