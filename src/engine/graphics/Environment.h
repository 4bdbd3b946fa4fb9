#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Listed.h"

namespace engine {

/// The light and air of a whole scene.
struct Atmosphere {
    Color background{0.09f, 0.05f, 0.18f};  // behind everything; fog and vignette fade to it
    Color sky{0.50f, 0.47f, 0.62f};         // ambient light from above
    Color ground{0.19f, 0.13f, 0.32f};      // ambient light from below
    Color sun{0.58f, 0.52f, 0.44f};
    Vec3 sunDirection{0.6f, -0.75f, 0.3f};  // the way its light travels
    Color rim{0.20f, 0.22f, 0.36f};         // on surfaces that turn away from the camera
    float fogStart = 60, fogEnd = 120;      // units from the camera
    float vignette = 0;                     // how far the screen's corners fade, from 0 to 1
};

/// Gives the scene its atmosphere.
class Environment : public Listed<Environment>, public Atmosphere {
public:
    /// The newest live environment's, or the defaults.
    static Atmosphere Current();

    void Describe(Fields& fields) override;
};

}  // namespace engine
