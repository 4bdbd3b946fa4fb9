#pragma once

#include <optional>

#include "engine/core/Maths.h"

namespace engine {

class Field;

/// An upright rectangle; y is up.
struct Area {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    /// (0, 0) gives the bottom-left corner and (1, 1) the top-right one.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Area&) const = default;
};

/// Widths along the four sides. Content writes [left, top, right, bottom], or one number.
struct Borders {
    Vec2 low{0};   // left and bottom
    Vec2 high{0};  // right and top

    Vec2 Sum() const { return low + high; }
    Area Inside(const Area& area) const { return {area.min + low, area.max - high}; }
};

/// A place in a rectangle as fractions of its size. Content writes [x, y], or a name such as "TopLeft".
struct Spot {
    Vec2 fraction{0.5f};
};

/// A straight cut through a plane: what lies behind the normal falls away.
struct Cut {
    Vec2 point, normal;
};

/// Takes points from one plane to another.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const;
    /// The point that lands on `point`; none when the plane is squashed flat.
    std::optional<Vec2> Undo(Vec2 point) const;
    /// The upright rectangle around what `area` becomes.
    Area Bounds(const Area& area) const;
};

void Read(const Field& field, Borders& value);
void Read(const Field& field, Spot& value);

}  // namespace engine
