/*
 * Maps points and rectangles between planes and reads borders and spots from content.
 */
#include "engine/ui/Geometry.h"

#include "engine/content/Fields.h"

namespace engine {

Affine Affine::operator*(const Affine& inner) const {
    // Axes are directions and skip the origin; the inner origin is a point and takes the whole
    // transform.
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
}

std::optional<Vec2> Affine::Undo(Vec2 point) const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0) return std::nullopt;
    const Vec2 d = point - origin;
    return Vec2(d.x * y.y - d.y * y.x, x.x * d.y - x.y * d.x) / determinant;
}

Area Affine::Bounds(const Area& area) const {
    const Vec2 centre = (*this)(area.Centre());
    // Absolute values add up the reach of both axes whatever their signs, so a turned or mirrored
    // area is still covered.
    const Vec2 reach = (glm::abs(x) * area.Size().x + glm::abs(y) * area.Size().y) * 0.5f;
    return {centre - reach, centre + reach};
}

void Read(const Field& field, Borders& value) {
    const Vec4 sides = field.As<Vec4>();
    // [1, 2, 3, 4] gives low (1, 4) and high (3, 2).
    value = {.low = {sides[0], sides[3]}, .high = {sides[2], sides[1]}};
}

void Read(const Field& field, Spot& value) {
    if (!field.IsString()) return Read(field, value.fraction);
    const size_t index = ReadChoice(field, {"BottomLeft", "Bottom", "BottomRight", "Left", "Center", "Right",
                                            "TopLeft", "Top", "TopRight"});
    // "Right" has index 5, so column 2 and row 1 give (1, 0.5).
    value.fraction = Vec2(index % 3, index / 3) * 0.5f;
}

}  // namespace engine
