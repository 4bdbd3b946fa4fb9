#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Lowers ASCII letters and leaves every other byte.
std::string ToLower(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Fills {0}, {1}... in a text that comes from content; {{ and }} are single braces. A text with a
/// stray brace or a placeholder without an argument comes back as it stands.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& arguments);

}  // namespace engine
