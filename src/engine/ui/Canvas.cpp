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

void Canvas::Describe(Fields& fields) {
    fields("space", space);
    fields("order", order);
    fields("maxWidth", maxWidth);
    fields("faceCamera", faceCamera);
}

void Canvas::OnEnable() {
    UiSystem::Current().Add(*this);
}

void Canvas::OnDisable() {
    UiSystem::Current().Remove(*this);
}

}  // namespace engine
