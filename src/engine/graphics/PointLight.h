#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Listed.h"

namespace engine {

/// A light at its object. Only the few nearest to the middle of the view shine.
class PointLight : public Listed<PointLight> {
public:
    Color color{1, 0.72f, 0.38f};
    float intensity = 1;
    float range = 8;    // units at which it has faded to nothing
    float flicker = 0;  // the share of its intensity that comes and goes like a flame

    /// The intensity at this moment of game time.
    float FlickeringIntensity() const;

    void Describe(Fields& fields) override;
};

}  // namespace engine
