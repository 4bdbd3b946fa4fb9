#pragma once

#include <span>

#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

/// How a fill amount below 1 cuts an image: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

inline EnumNames NamesOf(FillMethod) {
    return {"Horizontal", "Vertical", "Radial"};
}

/// Shows a sprite tinted by its colour, or without a sprite the plain colour.
class Image : public Graphic {
public:
    Ref<Sprite> sprite;
    FillMethod fill = FillMethod::Horizontal;
    /// Fits a sprite that has no slices into the rectangle, in place of stretching it.
    bool keepAspect = false;
    /// Thickens or thins the borders of a sliced sprite.
    float sliceScale = 1;

    float FillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    void Paint(Painter& painter, const Area& room) const override;
    void Describe(Fields& fields) override;

private:
    void PaintFilled(Painter& painter, Area area) const;
    void PaintCut(Painter& painter, const Area& area, std::span<const Cut> cuts) const;
    void PaintSliced(Painter& painter, const Area& area, std::span<const Cut> cuts) const;
    /// How much of their own size the borders get in a rectangle of that size.
    float BorderScale(Vec2 size) const;

    float fillAmount_ = 1;
};

}  // namespace engine
