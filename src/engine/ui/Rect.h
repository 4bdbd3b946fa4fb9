#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Geometry.h"

namespace engine {

/// Where an object of a canvas lies: its rectangle around its own origin, and the way to the screen.
struct Placement {
    Area area;
    Affine toScreen;
};

/// An object's rectangle, anchored in its parent's (docs/content/layouts.md). The object's local x and y
/// lead from the anchor to the pivot, and its local scale and roll apply about the pivot. An object
/// without a Rect fills its parent.
class Rect : public Component {
public:
    /// The part of the parent that it is tied to, in fractions; it stretches where the corners differ.
    Area anchor{Vec2(0.5f), Vec2(0.5f)};
    /// Kept free at the sides along which it stretches.
    Borders margin;
    /// Layout pixels; it counts only along an axis that does not stretch.
    Vec2 size{0};
    Vec2 pivot{0.5f};
    /// Covers the window, whatever its parents do.
    bool fillsScreen = false;

    Vec2 AnchoredPosition() const { return Object().LocalPosition(); }
    void SetAnchoredPosition(Vec2 position);
    /// As laid out now, stretching included.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    /// The rectangle around its pivot in a parent of that size.
    Area AreaIn(Vec2 parentSize) const;
    /// Where the pivot lies in `parent` while the anchored position is zero.
    Vec2 AnchorPointIn(const Area& parent) const;

    void Describe(Fields& fields) override;

private:
    Area SpanIn(const Area& parent) const;
};

/// Where `child` lies when its parent lies at `parent`.
Placement PlaceChild(const SceneObject& child, const Placement& parent);
/// Where an object lies now. Under a world canvas, the "screen" is that canvas's plane.
Placement PlacementOf(const SceneObject& object);
/// The pixels that an object of a screen canvas covers, from the bottom-left corner.
Area ScreenArea(const SceneObject& object);

}  // namespace engine
