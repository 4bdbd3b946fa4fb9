/*
 * Breaks a UTF-8 text into lines and gives each visible letter a pen position, measured from the
 * bottom-left corner of the room. The text is decoded once, then broken at ever smaller sizes
 * until it fits or the steps run out; the last attempt stands either way, and "fits" tells which.
 * Breaking works in font sizes, so the room's width is divided by the size tried, and only the
 * final pass turns advances into layout pixels.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string>

#include "engine/ui/Typeface.h"

namespace engine {

namespace {

constexpr char32_t kUnreadable = U'\uFFFD';
constexpr float kBaseline = 0.86f;  // font sizes below the top of a line
// Ten steps of 5% end at half the size. Together they must stay below 1, as widths are divided by
// the size.
constexpr float kShrinkStep = 0.05f;
constexpr int kShrinkSteps = 10;

std::u32string Decode(std::string_view utf8) {
    std::u32string codes;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<uint8_t>(utf8[i++]);
        const int length = std::countl_one(lead);
        // The leading ones of the first byte give the length, and the mask drops them. For E4 B8
        // AD the length is 3 and the code grows from 4 over 0x138 to 0x4E2D.
        char32_t code = lead & (0x7f >> length);
        int read = 1;
        for (; read < length && i < utf8.size() && (utf8[i] & 0xc0) == 0x80; ++read) {
            code = code << 6 | (utf8[i++] & 0x3f);
        }
        // A stray or cut-off sequence becomes one replacement sign; the byte that interrupted it
        // is read next as a new start.
        const bool sound = length == 0 || (length >= 2 && length <= 4 && read == length);
        if (code != '\r') codes += sound ? code : kUnreadable;
    }
    return codes;
}

/// Chinese breaks between any two letters, except on the wrong side of punctuation.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosing = U" ,.!?:;)%，。！？：；、）》」”…";
    constexpr std::u32string_view kOpening = U"(（《「“";
    // The space counts as closing, so it stays at the end of its line, and "ab cd" breaks only
    // before the c.
    if (kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
    return before == ' ' || IsIdeograph(before) || IsIdeograph(after);
}

/// Breaks one text into lines; widths are in font sizes.
class LineBreaker {
public:
    // Keeps a view, and the lines are views too, so the string must outlive the breaker.
    LineBreaker(std::u32string_view codes, float tracking) : codes_(codes), tracking_(tracking) {}

    void Break(float width) {
        lines.clear();
        brokeWord = false;
        // Runs once more at the very end, so that an empty text has one line and "a\n" has two.
        for (size_t start = 0; start <= codes_.size();) {
            const size_t end = EndOfLine(start, width);
            std::u32string_view line = codes_.substr(start, end - start);
            while (line.ends_with(' ')) line.remove_suffix(1);
            lines.push_back(line);
            // Skips the line feed, but no letter when the line was broken for its width.
            start = end == codes_.size() || codes_[end] == '\n' ? end + 1 : end;
        }
    }

    float Advance(char32_t code) const { return Typeface::Get().Advance(code) + tracking_; }

    float Width(std::u32string_view line) const {
        float width = 0;
        for (char32_t code : line) width += Advance(code);
        return width;
    }

    std::vector<std::u32string_view> lines;
    bool brokeWord = false;

private:
    size_t EndOfLine(size_t start, float width) {
        size_t lastBreak = start, end = start;
        for (float used = 0; end < codes_.size() && codes_[end] != '\n'; ++end) {
            if (end > start && MayBreakBetween(codes_[end - 1], codes_[end])) lastBreak = end;
            used += Advance(codes_[end]);
            // The first letter is taken however wide it is, or the loop in Break would never
            // advance. Spaces may stick out, since Break trims them. With letters of width 1 and
            // room for 4, "ab cd" overflows at d and goes back to the break before c.
            if (used <= width || end == start || codes_[end] == ' ') continue;
            if (lastBreak > start) return lastBreak;
            brokeWord = true;
            break;
        }
        return end;
    }

    std::u32string_view codes_;
    float tracking_;
};

}  // namespace

TextLayout::TextLayout(std::string_view utf8, const Settings& settings) {
    constexpr float kNoLimit = std::numeric_limits<float>::infinity();
    // A side of zero or less sets no limit.
    const Vec2 limit = glm::mix(Vec2(kNoLimit), settings.room, glm::greaterThan(settings.room, Vec2(0)));
    const std::u32string codes = Decode(utf8);
    LineBreaker breaker(codes, settings.tracking);
    float height = 0;
    for (int step = 0; step <= (settings.shrink ? kShrinkSteps : 0); ++step) {
        size = settings.size * (1 - kShrinkStep * step);
        breaker.Break(settings.wrap ? limit.x / size : kNoLimit);
        lineCount = static_cast<int>(breaker.lines.size());
        // The first line takes one font size, the others the spacing: three lines of 40 at 1.25
        // are 140 high.
        height = size * (1 + (lineCount - 1) * settings.lineSpacing);
        // Widths are checked again because unwrapped lines and a single wide letter can exceed the
        // limit.
        fits = !breaker.brokeWord && height <= limit.y && std::ranges::all_of(breaker.lines, [&](auto line) {
            return breaker.Width(line) <= limit.x / size;
        });
        if (fits) break;
    }

    // The top of the text less the baseline: 140 high in a room of 200, aligned to 0.5, gives 30 +
    // 140 - 34.4 = 135.6.
    Vec2 pen(0, (settings.room.y - height) * settings.align.y + height - kBaseline * size);
    // Each advance ends with its tracking, so half of it is moved to the front to keep the line
    // centred.
    for (const std::u32string_view line : breaker.lines) {
        pen.x =
            (settings.room.x - breaker.Width(line) * size) * settings.align.x + settings.tracking * size / 2;
        for (char32_t code : line) {
            // Spaces and control characters only move the pen.
            if (code > ' ') letters.push_back({code, pen});
            pen.x += breaker.Advance(code) * size;
        }
        pen.y -= settings.lineSpacing * size;
    }
}

}  // namespace engine
