#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr size_t kMd5TextLength = 32;

/// The RFC 1321 digest as lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);

}  // namespace engine
