/*
 * Turns sprites and letters into pictures in one shared atlas and remembers where each lies, so
 * that drawing them again costs only a lookup. A request picks a size in pixels from the present
 * density, searches under that size, and rasterises and stores the picture on a miss. When the
 * atlas is full, it starts over together with a new batch; areas handed out before then must not
 * be used for anything painted afterwards.
 */
#include <algorithm>

#include "engine/ui/Painter.h"
#include "engine/ui/Typeface.h"

namespace engine {

namespace {

constexpr float kLeastWorldDensity = 0.125f;
constexpr float kMaxSpriteScale = 4;
constexpr float kMaxSpriteShare = 0.125f;  // of the atlas
// Smaller letters are drawn at twice their size, which keeps them sharp between two pixels.
constexpr float kOversampledBelow = 40;    // pixels
constexpr float kMaxLetterShare = 0.125f;  // of the atlas's side
constexpr float kSpreadSteps = 8;          // to a pixel

}  // namespace

// In steps, so that an object that grows or comes closer does not need new pictures in every frame.
float Painter::Density() const {
    const float pixels = std::max(glm::length(state_.toScreen.x), glm::length(state_.toScreen.y));
    const float least = space_ == CanvasSpace::Screen ? screenScale_ : kLeastWorldDensity;
    // Steps of half a doubling: with a least of 1, 3 pixels give log2 = 1.58, doubled and rounded
    // 3, so the density is 2^1.5 = 2.83.
    if (!(pixels > least)) return least;
    return least * std::exp2(std::round(2 * std::log2(pixels / least)) / 2);
}

Area Painter::Store(const Bitmap& bitmap) {
    std::optional<Atlas::Patch> patch = atlas_.Add(bitmap);
    if (!patch) {
        // What is painted so far is drawn before its pictures are overwritten.
        batches_.emplace_back();
        atlas_.Clear();
        // These areas point into the wiped atlas, so they must be forgotten with it.
        plain_.reset();
        sprites_.clear();
        letters_.clear();
        // A bitmap that does not fit an empty atlas either makes value() throw below.
        patch = atlas_.Add(bitmap);
    }
    return batches_.back().patches.emplace_back(std::move(patch.value())).picture;
}

Area Painter::PlainPicture() {
    if (!plain_) {
        Bitmap white(1, 1);
        white.At(0, 0).fill(255);
        plain_ = Store(white);
    }
    return *plain_;
}

Area Painter::PictureOf(const Ref<Sprite>& sprite, float scale) {
    const Vec2 size = sprite->Size();
    const float side = static_cast<float>(AtlasSide());
    // The first bound limits the picture's surface, the second its longer side. For a sprite of
    // 100 x 100 and an atlas side of 2048 they give 7.24 and 17.92 pixels per layout pixel, so
    // 7.24 counts.
    const float most = std::min(side * std::sqrt(kMaxSpriteShare / (size.x * size.y)),
                                side * (1 - kMaxSpriteShare) / std::max(size.x, size.y));
    const float pixels = std::min(std::min(scale, kMaxSpriteScale) * Density(), most);
    const int width = static_cast<int>(std::max(1.0f, std::round(size.x * pixels)));

    if (const auto widths = sprites_.find(sprite); widths != sprites_.end()) {
        if (const auto known = widths->second.find(width); known != widths->second.end())
            return known->second;
    }
    const Area picture = Store(sprite->Rasterise(width));
    // Looked up afresh, as Store may have emptied the map.
    return sprites_[sprite][width] = picture;
}

const Painter::Letter& Painter::LetterOf(char32_t code, int size, float spread) {
    const auto steps = static_cast<uint16_t>(std::round(spread * kSpreadSteps));
    // Size and steps must each fit their 16 bits, or two letters could share a key. A spread of
    // 1.5 pixels makes 12 steps.
    const uint64_t key = uint64_t{code} << 32 | size << 16 | steps;
    if (const auto known = letters_.find(key); known != letters_.end()) return known->second;

    const auto [bitmap, corner] = Typeface::Get().Rasterise(code, size, steps / kSpreadSteps);
    Letter letter;
    // A letter without a bitmap is remembered too, but takes no room in the atlas.
    if (bitmap.width > 0) letter = {Store(bitmap), {corner, corner + Vec2(bitmap.width, bitmap.height)}};
    return letters_[key] = letter;
}

void Painter::DrawLetter(char32_t code, Vec2 pen, const Lettering& lettering) {
    const float reach = lettering.size + lettering.spread;
    if (!IsInView({pen - reach, pen + reach})) return;

    float pixels = lettering.size * Density();
    if (pixels < kOversampledBelow) pixels *= 2;
    pixels = std::clamp(std::round(pixels), 1.0f, kMaxLetterShare * AtlasSide());
    // Layout pixels per picture pixel: size 22 at density 1 is drawn at 44, so the unit is 0.5 and
    // a spread of 0.75 becomes 1.5.
    const float unit = lettering.size / pixels;
    const float spread = lettering.spread > 0 ? std::min(lettering.spread / unit, pixels / 2) : 0;
    const Letter& letter = LetterOf(code, static_cast<int>(pixels), spread);

    Affine toScreen = state_.toScreen * Affine{{unit, 0}, {unit * lettering.slant, unit}, pen};
    // Only the baseline goes to a whole pixel; sideways, letters keep their exact distances.
    if (Snaps()) toScreen.origin.y = std::round(toScreen.origin.y);
    Emit(toScreen, letter.area, letter.picture, lettering.color, {});
}

}  // namespace engine
