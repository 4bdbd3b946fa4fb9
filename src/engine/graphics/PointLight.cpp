#include "engine/graphics/PointLight.h"

#include <cmath>

#include "engine/scene/ComponentType.h"

namespace engine {

ENGINE_COMPONENT(PointLight);

float PointLight::FlickeringIntensity() const {
    // Two waves that never fall into step look random without drawing on a generator.
    constexpr double kSlowWave = 7.3, kFastWave = 17.9;  // radians a second
    const double time = Time::Now() + static_cast<double>(Id());
    const double dip = 0.5 + 0.3 * std::sin(time * kSlowWave) + 0.2 * std::sin(time * kFastWave);
    return intensity * (1 - flicker * static_cast<float>(dip));
}

void PointLight::Describe(Fields& fields) {
    fields("color", color);
    fields("intensity", intensity);
    fields("range", range);
    fields("flicker", flicker);
}

}  // namespace engine
