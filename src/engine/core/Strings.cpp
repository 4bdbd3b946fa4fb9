/*
 * Text helpers that work byte by byte, without a locale. Split returns views into the caller's
 * text, which must outlive them, while the other two return new strings.
 */
#include "engine/core/Strings.h"

#include <charconv>

namespace engine {

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.push_back(text.substr(0, at));
    }
    pieces.push_back(text);
    return pieces;
}

std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& arguments) {
    std::string filled;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at != end; ++at) {
        if (*at != '{' && *at != '}') {
            filled += *at;
        } else if (at + 1 != end && at[1] == *at) {
            // Steps over the second brace of the pair, so "{{0}}" becomes "{0}" and is not filled.
            filled += *at++;
        } else {
            size_t index = 0;
            const auto [close, error] = std::from_chars(at + 1, end, index);
            // `close` is compared with the end before it is read, as the digits may be the last of
            // the text.
            const bool wellFormed = *at == '{' && error == std::errc() && close != end && *close == '}';
            if (!wellFormed || index >= arguments.size()) return std::string(text);
            filled += arguments[index];
            // The loop's own step then passes the closing brace.
            at = close;
        }
    }
    return filled;
}

}  // namespace engine
