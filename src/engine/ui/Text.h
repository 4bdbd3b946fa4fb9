#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

inline EnumNames NamesOf(FontStyle) {
    return {"Normal", "Bold", "Italic", "BoldAndItalic"};
}

/// Shows Chinese and Latin text in its object's rectangle.
class Text : public Graphic {
public:
    std::string text;
    /// In layout pixels, as are the outline and the shadow.
    float fontSize = 44;
    FontStyle style = FontStyle::Normal;
    Spot align;
    float outline = 0;
    /// How far a second copy of the outline drops.
    float shadow = 0;
    Color outlineColor{0, 0, 0};
    /// In font sizes.
    float lineSpacing = 1.25f;
    bool wrap = true;
    /// Takes a smaller font, down to half the size, when the text does not fit.
    bool shrink = true;

    void SetText(std::string value) { text = std::move(value); }
    /// The text as it is set in the object's present rectangle.
    const TextLayout& Layout() const;

    void Paint(Painter& painter, const Area& area) const override;
    void Describe(Fields& fields) override;

private:
    const TextLayout& LayoutIn(Vec2 room) const;
    /// How much the strokes thicken on each side, in font sizes.
    float Weight() const;

    // The last layout, and what it was made from.
    mutable TextLayout layout_;
    mutable TextLayout::Settings laidSettings_;
    mutable std::string laidText_;
};

}  // namespace engine
