/*
 * Supplies the scene's light and air. An Environment is itself an Atmosphere, so Current copies
 * just that part of the newest one, and later changes to the component do not reach a copy already
 * taken.
 */
#include "engine/graphics/Environment.h"

#include "engine/scene/ComponentType.h"

namespace engine {

ENGINE_COMPONENT(Environment);

Atmosphere Environment::Current() {
    const Atmosphere* newest = Newest();
    return newest ? *newest : Atmosphere{};
}

void Environment::Describe(Fields& fields) {
    fields("background", background);
    fields("sky", sky);
    fields("ground", ground);
    fields("sun", sun);
    fields("sunDirection", sunDirection);
    fields("rim", rim);
    fields("fogStart", fogStart);
    fields("fogEnd", fogEnd);
    fields("vignette", vignette);
    if (fogEnd <= fogStart) fields.Fail("\"fogEnd\" must lie beyond \"fogStart\"");
}

}  // namespace engine
