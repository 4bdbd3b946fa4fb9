/*
 * Works out where objects of a canvas lie, from anchors, margins, sizes and pivots. PlacementOf
 * climbs from an object to its canvas, which sets the first rectangle, and PlaceChild then applies
 * one level after another on the way back. Nothing is remembered between calls, so a result is as
 * current as the fields, and each query costs the whole climb.
 */
#include "engine/ui/Rect.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_COMPONENT(Rect);

namespace {

// Fractions of the parent, with y growing upwards. An axis stretches where the two corners differ,
// so "FillTop" stretches in width only.
const std::pair<std::string_view, Area> kStretchingAnchors[] = {
    {"Fill", {{0, 0}, {1, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
    {"FillWidth", {{0, 0.5f}, {1, 0.5f}}},
    {"FillHeight", {{0.5f, 0}, {0.5f, 1}}},
};

Area ReadAnchor(const Field& field) {
    if (field.IsArray() && field.Elements().size() == 4) {
        const Vec4 corners = field.As<Vec4>();
        return {{corners[0], corners[1]}, {corners[2], corners[3]}};
    }
    for (const auto& [name, anchor] : kStretchingAnchors) {
        if (field.IsString() && field.As<std::string>() == name) return anchor;
    }
    // Equal corners, so neither axis stretches.
    const Vec2 point = field.As<Spot>().fraction;
    return {point, point};
}

Area Centred(Vec2 size) {
    return {size * -0.5f, size * 0.5f};
}

// Layout pixels around the middle: a window of 1920 x 1080 at scale 1.5 gives 1280 x 720, and the
// corner (-640, -360) maps to (0, 0).
Placement WholeScreen() {
    const Vec2 screen = World::Current().screenSize;
    const float scale = Canvas::ScreenScale();
    return {Centred(screen / scale), {{scale, 0}, {0, scale}, screen * 0.5f}};
}

}  // namespace

void Rect::Describe(Fields& fields) {
    if (const auto field = fields.Take("anchor")) {
        fillsScreen = field->IsString() && field->As<std::string>() == "Screen";
        if (!fillsScreen) anchor = ReadAnchor(*field);
        // Tied to a named edge or corner, it lies inside the parent.
        if (field->IsString()) pivot = anchor.Centre();
    }
    // Read after the anchor, so that a pivot given here replaces the one taken from the anchor's
    // name.
    if (const auto field = fields.Take("pivot")) pivot = field->As<Spot>().fraction;
    if (const auto field = fields.Take("at")) SetAnchoredPosition(field->As<Vec2>());
    fields("size", size);
    fields("margin", margin);
}

void Rect::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition({position, Object().LocalPosition().z});
}

Vec2 Rect::Size() const {
    return PlacementOf(Object()).area.Size();
}

// The margins are multiplied by 1 on a stretching axis and by 0 on others. Across a parent from 0
// to 200, anchors 0 and 1 with margins 10 and 20 span 10 to 180.
Area Rect::SpanIn(const Area& parent) const {
    const Vec2 stretches = glm::notEqual(anchor.min, anchor.max);
    return {parent.At(anchor.min) + margin.low * stretches, parent.At(anchor.max) - margin.high * stretches};
}

Area Rect::AreaIn(Vec2 parentSize) const {
    // Margins wider than the parent leave a size of zero, not a negative one.
    const Vec2 span = glm::max(SpanIn({{0, 0}, parentSize}).Size(), 0.0f);
    // Picks for each axis: the span where it stretches, else the size. The span of 170 above, with
    // pivot 0.5, gives -85 to 85.
    const Vec2 extent = glm::mix(size, span, glm::notEqual(anchor.min, anchor.max));
    return {-pivot * extent, (1.0f - pivot) * extent};
}

// In the same example the point is 10 + 170 / 2 = 95, which puts the area of -85 to 85 back on 10
// to 180. Without stretching, the pivot has no influence here.
Vec2 Rect::AnchorPointIn(const Area& parent) const {
    return SpanIn(parent).At(pivot);
}

Placement PlaceChild(const SceneObject& child, const Placement& parent) {
    const Rect* rect = child.Get<Rect>();
    if (rect && rect->fillsScreen) return WholeScreen();
    const Vec2 anchorPoint = rect ? rect->AnchorPointIn(parent.area) : parent.area.Centre();
    // Scale and rotation turn about the pivot, as the child's area has its origin there.
    const Affine local{Vec2(child.LocalRotation() * kRight) * child.LocalScale().x,
                       Vec2(child.LocalRotation() * kUp) * child.LocalScale().y,
                       anchorPoint + Vec2(child.LocalPosition())};
    return {rect ? rect->AreaIn(parent.area.Size()) : Centred(parent.area.Size()), parent.toScreen * local};
}

Placement PlacementOf(const SceneObject& object) {
    if (const Canvas* canvas = object.Get<Canvas>()) {
        if (canvas->space == CanvasSpace::World) {
            const Rect* rect = object.Get<Rect>();
            // A world canvas has no parent rectangle, so only its own size counts.
            return {rect ? rect->AreaIn({0, 0}) : Area{}, {}};
        }
        Placement screen = WholeScreen();
        // Only the width is limited; the area stays centred and the scale unchanged.
        screen.area = Centred({std::min(screen.area.Size().x, canvas->maxWidth), screen.area.Size().y});
        return screen;
    }
    return PlaceChild(object, object.Parent() ? PlacementOf(*object.Parent()) : Placement{});
}

// The upright box around the object, so a rolled one covers less than this.
Area ScreenArea(const SceneObject& object) {
    const Placement placement = PlacementOf(object);
    return placement.toScreen.Bounds(placement.area);
}

}  // namespace engine
