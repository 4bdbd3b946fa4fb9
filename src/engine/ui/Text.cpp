/*
 * Paints a text as up to three layers of the same letters: shadow, outline and fill. The letters'
 * places come from a TextLayout that is kept until the text or a setting that affects it changes.
 * Paint lays out for the area it is given and Layout for the object's present one, and both share
 * that single memory, so a returned layout changes with the next differing request.
 */
#include "engine/ui/Text.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Rect.h"

namespace engine {

ENGINE_COMPONENT(Text);

namespace {

// In font sizes, on each side: bold text of size 50 gains 1.7 layout pixels.
constexpr float kBoldWeight = 0.034f;
constexpr float kIdeographWeightShare = 0.55f;  // their many strokes would run together
// Makes room for the thicker strokes: bold adds 1.5 * 0.034 = 0.051 font sizes to each advance.
constexpr float kTrackingPerWeight = 1.5f;
constexpr float kItalicSlant = 0.2f;

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("size", fontSize);
    fields("style", style);
    fields("align", align);
    fields("outline", outline);
    fields("shadow", shadow);
    fields("outlineColor", outlineColor);
    fields("lineSpacing", lineSpacing);
    fields("wrap", wrap);
    fields("shrink", shrink);
}

float Text::Weight() const {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic ? kBoldWeight : 0;
}

const TextLayout& Text::Layout() const {
    return LayoutIn(PlacementOf(Object()).area.Size());
}

const TextLayout& Text::LayoutIn(Vec2 room) const {
    const TextLayout::Settings settings{room,        align.fraction, fontSize, kTrackingPerWeight * Weight(),
                                        lineSpacing, wrap,           shrink};
    // The fields are public and change without notice, so the values themselves are compared.
    // Colours, outline and slant are not among them and cost no new layout.
    if (settings != laidSettings_ || text != laidText_) {
        layout_ = TextLayout(text, settings);
        laidSettings_ = settings;
        laidText_ = text;
    }
    return layout_;
}

void Text::Paint(Painter& painter, const Area& area) const {
    if (text.empty() || color.a <= 0 || fontSize <= 0) return;
    const TextLayout& layout = LayoutIn(area.Size());
    const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    const auto paintLetters = [&](const Color& ink, float spread, float drop) {
        for (const auto& [code, pen] : layout.letters) {
            const float weight = Weight() * (IsIdeograph(code) ? kIdeographWeightShare : 1);
            painter.DrawLetter(code, area.min + pen - Vec2(0, drop),
                               {layout.size, weight * layout.size + spread, italic ? kItalicSlant : 0, ink});
        }
    };
    // All outlines first, or one letter's would cover its neighbour.
    const Color edge = outlineColor * Color{1, 1, 1, color.a};
    // Outline and shadow shrink with the letters: if 44 became 33, an outline of 4 is drawn as 3.
    const float shrunk = layout.size / fontSize;
    // The shadow is as thick as the outline, and a negative one rises instead of dropping.
    if (shadow != 0) paintLetters(edge, outline * shrunk, shadow * shrunk);
    if (outline > 0) paintLetters(edge, outline * shrunk, 0);
    // Last, as it must cover the inner part of the outline.
    paintLetters(color, 0, 0);
}

}  // namespace engine
