#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Maths.h"

namespace engine {

/// A Chinese letter or punctuation mark.
inline bool IsIdeograph(char32_t code) {
    return code >= U'\u2e80';
}

/// A text broken into lines and set in a rectangle.
struct TextLayout {
    struct Settings {
        Vec2 room{0};  // layout pixels; no limit along an axis without extent
        Vec2 align{0.5f};
        float size = 0;
        float tracking = 0;  // between letters, in font sizes
        float lineSpacing = 1;
        bool wrap = true;
        bool shrink = true;

        bool operator==(const Settings&) const = default;
    };

    struct Letter {
        char32_t code;
        Vec2 pen;  // on the baseline, from the rectangle's bottom-left corner
    };

    TextLayout() = default;
    TextLayout(std::string_view utf8, const Settings& settings);

    std::vector<Letter> letters;
    /// The font size after shrinking.
    float size = 0;
    int lineCount = 0;
    /// It stays inside the rectangle and no word is broken.
    bool fits = true;
};

}  // namespace engine
