#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace engine {

/// The finite number that is the whole text but for white space around it, in any locale; or none.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    constexpr const char* kSpace = " \t\r\n";
    text = text.substr(0, text.find_last_not_of(kSpace) + 1);
    if (text.empty()) return std::nullopt;
    text.remove_prefix(text.find_first_not_of(kSpace));
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, number);
    if (fault != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace engine
