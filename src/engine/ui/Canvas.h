#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Listed.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;

enum class CanvasSpace { Screen, World };

inline EnumNames NamesOf(CanvasSpace) {
    return {"Screen", "World"};
}

/// The root of a tree of widgets. While it is disabled they are neither drawn nor clicked.
class Canvas : public Listed<Canvas> {
public:
    /// What screens are laid out for.
    static inline const Vec2 kLayoutSize{1080, 1920};

    /// Screen pixels to a layout pixel: the most at which kLayoutSize fits the window.
    static float ScreenScale();
    /// The live screen canvases, from the bottom one to the top one.
    static std::vector<const Canvas*> OnScreen();

    /// A world canvas lies at its object, a layout pixel to a local unit, faces the camera and takes no
    /// clicks.
    CanvasSpace space = CanvasSpace::Screen;
    /// Screen: a higher order lies on top.
    int order = 0;
    /// Screen: in a wider window the canvas is a centred column of this width.
    float maxWidth = kLayoutSize.x;

    /// The only camera that shows a world canvas; with none, any does.
    void SetWorldCamera(Handle<Camera> camera) { worldCamera_ = camera; }
    Handle<Camera> WorldCamera() const { return worldCamera_; }

    Placement Place() const { return PlacementOf(Object()); }
    /// Whether the canvas above `child` shows it: it is active and no canvas of its own.
    static bool Shows(const SceneObject& child) { return child.IsActiveSelf() && !child.Get<Canvas>(); }

    void Describe(Fields& fields) override;

private:
    void Awake() override;

    Handle<Camera> worldCamera_;
};

}  // namespace engine
