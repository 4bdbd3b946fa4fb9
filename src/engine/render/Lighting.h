#pragma once

#include <array>

#include "engine/graphics/Environment.h"
#include "engine/render/View.h"

namespace engine {

class GlShader;

/// The light of one frame: the atmosphere and the point lights that matter most.
class Lighting {
public:
    static constexpr size_t kPointLights = 4;

    explicit Lighting(const View& view);

    /// Sets the view and the light on the shader in use.
    void Apply(const GlShader& shader) const;

private:
    const View& view_;
    Atmosphere air_;
    std::array<Vec4, kPointLights> places_{};  // w is one over the range squared
    std::array<Vec4, kPointLights> colors_{};
};

}  // namespace engine
