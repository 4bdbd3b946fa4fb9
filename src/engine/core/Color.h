#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Maths.h"

namespace engine {

/// A colour as the screen shows it (sRGB), each channel from 0 to 1; white unless set.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    static Color From(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }

    Color operator*(const Color& other) const { return From(ToVec4() * other.ToVec4()); }
    bool operator==(const Color&) const = default;
};

inline Color Mix(const Color& from, const Color& to, float t) {
    return Color::From(glm::mix(from.ToVec4(), to.ToVec4(), t));
}

}  // namespace engine
