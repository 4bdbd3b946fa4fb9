/*
 * Combines what an object's enabled widgets do to it: they all change one Influence in turn, in
 * the order they were added.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/ComponentType.h"

namespace engine {

ENGINE_COMPONENT(Group);
ENGINE_COMPONENT(Mask);

Influence InfluenceOf(const SceneObject& object) {
    Influence influence;
    ForEachWidget(object, [&](const Widget& widget) { widget.Exert(influence); });
    return influence;
}

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("blocks", blocks);
}

void Group::Exert(Influence& influence) const {
    // Clamped, so an opacity of 1.5 counts as 1 and cannot brighten the tint.
    influence.tint.a *= Clamp01(opacity);
    if (opacity <= 0) influence.clickable = false;
}

void Group::Describe(Fields& fields) {
    fields("opacity", opacity);
}

}  // namespace engine
