#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_COMPONENT(Canvas);

float Canvas::ScreenScale() {
    // A minimised window may have no size at all.
    const Vec2 fit = glm::max(World::Current().screenSize, 1.0f) / kLayoutSize;
    return std::min(fit.x, fit.y);
}

std::vector<const Canvas*> Canvas::OnScreen() {
    std::vector<const Canvas*> canvases;
    for (const Canvas* canvas : Live()) {
        if (canvas->space == CanvasSpace::Screen) canvases.push_back(canvas);
    }
    std::ranges::sort(canvases, {},
                      [](const Canvas* canvas) { return std::pair(canvas->order, canvas->Id()); });
    return canvases;
}

void Canvas::Describe(Fields& fields) {
    fields("space", space);
    fields("order", order);
    fields("maxWidth", maxWidth);
}

void Canvas::Awake() {
    UiSystem::Current();  // from now on the pointers reach its controls
}

}  // namespace engine
