/*
 * Loads an SVG drawing, reads its size and stretching borders from the opening tag, and draws it
 * at a requested width. The constructor checks only the text and keeps it, because each call of
 * Rasterise draws from it anew. Check makes a small trial drawing, which finds files that the text
 * checks let through but SDL_image cannot draw.
 */
#include "engine/ui/Sprite.h"

#include <SDL_image.h>

#include <cmath>
#include <sstream>

#include "engine/content/ContentFolder.h"

namespace engine {

ENGINE_ASSET(Sprite);
ENGINE_SOURCE("sprites", ".svg", Sprite, CompileVerbatim);

namespace {

// The error message below spells this number out, so change both.
constexpr float kMaxSide = 4096;  // layout pixels

/// The numbers in one attribute of a tag; none when the attribute is absent.
std::vector<float> ReadNumbers(std::string_view tag, const std::string& attribute) {
    const std::string opening = attribute + "=\"";
    // The blank before the name keeps "width" from matching inside "stroke-width".
    size_t start = tag.find(' ' + opening);
    if (start == tag.npos) start = tag.find('\n' + opening);
    if (start == tag.npos) return {};
    const std::string_view rest = tag.substr(start + 1 + opening.size());
    std::istringstream stream{std::string(rest.substr(0, rest.find('"')))};
    std::vector<float> numbers;
    // Stops at the first thing that is not a number: "4 8 6 2" gives four numbers, but "4,8,6,2"
    // only the 4.
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

}  // namespace

Sprite::Sprite(const AssetInput& input) : Asset(input), file_(input.file), svg_(input.bytes) {
    const size_t start = svg_.find("<svg");
    if (start == svg_.npos) throw ContentError(file_, "there is no <svg> element");
    // SDL_image never finishes a line whose dashes are tiny beside its length.
    if (svg_.find("stroke-dasharray") != svg_.npos) throw ContentError(file_, "dashed strokes are not drawn");
    // Only the opening tag, so that a width on an inner element is not taken for the drawing's.
    const std::string_view root = std::string_view(svg_).substr(start, svg_.find('>', start) - start);

    const auto readSide = [&](const std::string& name) {
        const std::vector<float> numbers = ReadNumbers(root, name);
        if (numbers.size() != 1 || !(numbers[0] >= 1 && numbers[0] <= kMaxSide))
            throw ContentError(file_, "<svg> needs a \"" + name + "\" from 1 to 4096");
        return numbers[0];
    };
    size_ = {readSide("width"), readSide("height")};

    if (root.find("data-slice") == root.npos) return;
    const std::vector<float> sides = ReadNumbers(root, "data-slice");
    if (sides.size() != 4) throw ContentError(file_, "\"data-slice\" needs four numbers");
    // The order is left, top, right, bottom: "4 8 6 2" gives low (4, 2) and high (6, 8).
    slices_ = {.low = {sides[0], sides[3]}, .high = {sides[2], sides[1]}};
    const Vec2 least = glm::min(slices_.low, slices_.high);
    // Borders that meet leave no middle either: 32 and 32 on a width of 64 are refused.
    if (least.x < 0 || least.y < 0 || slices_.Inside({{0, 0}, size_}).IsEmpty())
        throw ContentError(file_, "\"data-slice\" must leave a middle to stretch");
}

Bitmap Sprite::Rasterise(int width) const {
    // SDL_image finds the size for itself, and a hostile file can show it another one than it showed us.
    const int mostHeight = static_cast<int>(std::ceil(width * size_.y / size_.x)) + 1;
    // SDL reads the text in place, without a copy. The picture is fitted into width x mostHeight
    // with its proportions kept; the spare row lets the width decide. A sprite of 100 x 50 at
    // width 64 gets a box of 64 x 33.
    SDL_RWops* source = SDL_RWFromConstMem(svg_.data(), static_cast<int>(svg_.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source, width, mostHeight), SDL_FreeSurface);
    // The loader leaves the source open, so it is closed here, before any throw.
    SDL_RWclose(source);
    if (!surface) throw ContentError(file_, std::string("cannot be drawn: ") + IMG_GetError());

    // If SDL_image took the same 100 x 50 drawing for a square, the box would make it 33 wide
    // instead of 64.
    if (surface->w < width || surface->h < 1) throw ContentError(file_, "its size is not that of its <svg>");

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows may be padded, so each start is found through the pitch.
        const uint8_t* from = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < bitmap.width; ++x, from += 4) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
            const auto weigh = [&](int channel) { return uint8_t((from[channel] * from[3] + 127) / 255); };
            bitmap.At(x, y) = {weigh(0), weigh(1), weigh(2), from[3]};
        }
    }
    return bitmap;
}

void Sprite::Check(AssetSource&) const {
    // Small, as the picture is thrown away; only the exception counts.
    constexpr int kTrialWidth = 8;
    Rasterise(kTrialWidth);
}

}  // namespace engine
