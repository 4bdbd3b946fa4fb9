/*
 * Walks the canvases' object trees and has the widgets add their shapes to a batch. PaintFrame
 * clears what the last frame left, then paints the world canvases and the screen canvases over
 * them. PaintObject combines an object's influence with what it inherits, paints its own widgets
 * and then its children, so that later ones lie on top.
 */
#include "engine/ui/Painter.h"

#include <algorithm>

#include "engine/ui/Widget.h"

namespace engine {

namespace {

constexpr float kInvisible = 1.0f / 255;

struct Projection {
    const Canvas* canvas;
    Affine toScreen;
    float depth;
};

/// A canvas is small enough in view to be drawn without perspective within itself.
std::optional<Projection> Project(const Canvas& canvas, const Painter::View& view) {
    const Mat4 matrix = canvas.Object().DrawnMatrix();
    const Vec4 origin = view.worldToClip * matrix[3];
    if (origin.w <= 0) return std::nullopt;
    const Vec2 half = World::Current().screenSize * 0.5f;
    const Vec2 centre = Vec2(origin) / origin.w;
    // Gives the screen step for one unit along an axis: the derivative of the perspective division
    // at the canvas's origin, used for the whole canvas.
    const auto project = [&](const Vec4& axis, const Vec3& facing) {
        // Takes the axis's length but the view's own right or up, so a canvas faces the viewer
        // however it is turned.
        const Vec4 step = view.worldToClip * Vec4(view.rotation * facing * glm::length(axis), 0);
        return (Vec2(step) - centre * step.w) / origin.w * half;
    };
    const Affine toScreen{project(matrix[0], kRight), project(matrix[1], kUp), (centre + 1.0f) * half};
    return Projection{&canvas, toScreen, origin.z / origin.w};
}

/// Most world canvases show nothing most of the time.
bool MayShowSomething(const SceneObject& object) {
    return std::ranges::any_of(object.Children(), &SceneObject::IsActiveSelf) || object.Get<Graphic>();
}

}  // namespace

const std::vector<Painter::Batch>& Painter::PaintFrame(const std::optional<View>& view) {
    batches_.resize(1);
    batches_[0].patches.clear();
    batches_[0].vertices.clear();
    screenScale_ = Canvas::ScreenScale();
    if (view) PaintWorld(*view);
    for (const Canvas* canvas : Canvas::OnScreen()) PaintCanvas(*canvas, canvas->Place());
    return batches_;
}

void Painter::PaintWorld(const View& view) {
    std::vector<Projection> projections;
    for (const Canvas* canvas : Canvas::Live()) {
        if (canvas->space != CanvasSpace::World || !MayShowSomething(canvas->Object())) continue;
        // A canvas without a camera of its own shows in every view.
        if (canvas->WorldCamera() && canvas->WorldCamera() != view.camera) continue;
        if (const auto projection = Project(*canvas, view)) projections.push_back(*projection);
    }
    // Farthest first, so that nearer ones cover them; equal depths keep their order.
    std::ranges::stable_sort(projections, std::greater(), &Projection::depth);
    for (const Projection& projection : projections) {
        PaintCanvas(*projection.canvas, {projection.canvas->Place().area, projection.toScreen});
    }
}

void Painter::PaintCanvas(const Canvas& canvas, const Placement& placement) {
    space_ = canvas.space;
    PaintObject(canvas.Object(), placement, {.clip = {{0, 0}, World::Current().screenSize}});
}

void Painter::PaintObject(const SceneObject& object, Placement placement, State state) {
    const Influence influence = InfluenceOf(object);
    const float scale = influence.scale;
    // Scales about the centre: with scale 0.95 and centre (100, 50) the offset is (5, 2.5), which
    // puts the centre back in place.
    placement.toScreen =
        placement.toScreen * Affine{{scale, 0}, {0, scale}, placement.area.Centre() * (1 - scale)};
    state.toScreen = placement.toScreen;
    state.tint = state.tint * influence.tint;
    state.grey |= influence.grey;
    if (influence.clips) state.clip = state.clip.Within(placement.toScreen.Bounds(placement.area));
    // Returning here drops the children along with the object.
    if (state.tint.a < kInvisible || state.clip.IsEmpty()) return;

    // IsInView reads this member and painting a child overwrites it, so the object's own widgets
    // must paint before the children.
    state_ = state;
    ForEachWidget(object,
                  [&](const Widget& widget) { Guard(widget, [&] { widget.Paint(*this, placement.area); }); });
    for (const SceneObject* child : object.Children()) {
        if (Canvas::Shows(*child)) PaintObject(*child, PlaceChild(*child, placement), state);
    }
}

}  // namespace engine
