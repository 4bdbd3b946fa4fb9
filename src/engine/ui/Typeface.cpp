/*
 * Turns letters into widths and pictures with two faces of the same font. The measuring face keeps
 * one large size, so a width is taken once and stored as a fraction of the font size; the drawing
 * face takes whatever size is asked for. A picture starts as SDL_ttf's rendering, from which each
 * covered pixel stamps a disc into a larger bitmap, and that thickens the strokes.
 */
#include "engine/ui/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// Tried in order until one opens, so a font that the build names goes before the installed ones.
constexpr const char* kFontFiles[] = {
#ifdef ENGINE_FONT_FILE
    ENGINE_FONT_FILE,
#endif
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei-fonts/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
};

// Letters are measured once, so large that rounding does not matter: lines break alike in every window.
constexpr int kMeasuringSize = 1024;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face OpenFace() {
    for (const char* file : kFontFiles) {
        Face face(TTF_OpenFont(file, kMeasuringSize), TTF_CloseFont);
        if (!face) continue;
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        return face;
    }
    throw std::runtime_error(
        "the font wqy-microhei.ttc is missing: install fonts-wqy-microhei, or build with TOLVANEX_FONT set");
}

uint8_t CoverageAt(const SDL_Surface& surface, int x, int y) {
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
    return static_cast<const uint8_t*>(surface.pixels)[y * surface.pitch + x * 4 + 3];
}

// Without ink the width is not positive: a blank surface 10 pixels wide gives -1 - 10 + 1 = -10,
// which Rasterise takes for an empty letter.
SDL_Rect InkBounds(const SDL_Surface& surface) {
    glm::ivec2 least(surface.w, surface.h), most(-1);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (CoverageAt(surface, x, y) == 0) continue;
            least = glm::min(least, {x, y});
            most = glm::max(most, {x, y});
        }
    }
    return {least.x, least.y, most.x - least.x + 1, most.y - least.y + 1};
}

/// Stamps a soft-edged disc around a pixel; the more the pixel is covered, the further the disc reaches.
void Stamp(Bitmap& bitmap, int centreX, int centreY, float radius) {
    const int reach = static_cast<int>(radius);
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            Bitmap::Pixel& pixel = bitmap.At(centreX + x, centreY + y);
            if (pixel[3] == 255) continue;
            const auto coverage = static_cast<uint8_t>(255 * Clamp01(radius - glm::length(Vec2(x, y))));
            // The greater coverage wins, so overlapping discs merge instead of adding up. Every
            // channel gets it, which makes white already multiplied by its alpha.
            if (coverage > pixel[3]) pixel.fill(coverage);
        }
    }
}

}  // namespace

// The library stands before the faces because members are built in order and destroyed in reverse:
// SDL_ttf has to run before a font opens and until both are closed.
struct Typeface::Faces {
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    } library;
    Face measuring = OpenFace(), drawing = OpenFace();
    int drawingSize = kMeasuringSize;
};

Typeface::Typeface() : faces_(std::make_unique<Faces>()) {}

Typeface::~Typeface() = default;

Typeface& Typeface::Get() {
    static Typeface typeface;
    return typeface;
}

float Typeface::Advance(char32_t code) {
    const auto [entry, isNew] = advances_.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(faces_->measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

Typeface::Glyph Typeface::Rasterise(char32_t code, int size, float spread) {
    TTF_Font* face = faces_->drawing.get();
    if (std::exchange(faces_->drawingSize, size) != size) TTF_SetFontSize(face, size);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}), SDL_FreeSurface);
    const SDL_Rect ink = surface ? InkBounds(*surface) : SDL_Rect{};
    if (ink.w <= 0) return {};

    // The surface grows to the left and upwards for a letter that sticks out there.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);
    const int penX = std::max(-left, 0), penY = std::max(top, TTF_FontAscent(face));

    // A disc reaches no further than spread + 1 pixels, so the rim holds it: a spread of 2.5 gives
    // a rim of 4 and a reach of 3.
    const int rim = static_cast<int>(spread) + 2;
    // The surface counts rows downwards and the corner upwards: with the baseline at row 40, ink
    // in rows 10 to 39 and a rim of 4, the corner lies at 40 - 10 - 30 - 4 = -4.
    Glyph glyph{Bitmap(ink.w + 2 * rim, ink.h + 2 * rim), {ink.x - rim - penX, penY - ink.y - ink.h - rim}};
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) {
            const auto at = [&](int dx, int dy) {
                return CoverageAt(*surface, ink.x + x + dx, ink.y + y + dy);
            };
            if (at(0, 0) == 0) continue;
            // A pixel deep in a stroke gets radius 1, which covers just itself; the discs of the
            // edge pixels do the thickening.
            const bool inside = std::min({at(0, 0), at(-1, 0), at(1, 0), at(0, -1), at(0, 1)}) == 255;
            Stamp(glyph.bitmap, x + rim, y + rim, (inside ? 0 : spread) + at(0, 0) / 255.0f);
        }
    }
    return glyph;
}

}  // namespace engine
