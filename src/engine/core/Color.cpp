/*
 * Parses a hexadecimal colour into one 32-bit number and splits that into four channels.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#') return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hexadecimal digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#ffb02e" becomes 0xffb02eff, so green is 0xb0, or 176 / 255.
    if (!hasAlpha) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace engine
