#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Maths.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

/// The one font of the screens, which has Chinese and Latin letters.
class Typeface {
public:
    /// A letter's picture in white.
    struct Glyph {
        Bitmap bitmap;   // empty for a letter without ink
        Vec2 corner{0};  // its bottom-left corner, in pixels from the pen
    };

    /// Opens the font on first use; throws when it is not installed.
    static Typeface& Get();

    /// How far the letter moves the pen, in font sizes.
    float Advance(char32_t code);
    /// The letter at a font size in pixels, its strokes thickened by `spread` pixels on every side.
    Glyph Rasterise(char32_t code, int size, float spread);

private:
    struct Faces;

    Typeface();
    ~Typeface();

    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace engine
