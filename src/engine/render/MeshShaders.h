#pragma once

#include <memory>

#include "engine/graphics/Material.h"
#include "engine/render/GlObjects.h"

namespace engine {

/// Where the mesh shaders expect their inputs.
enum MeshInput : unsigned { kPosition, kNormalAndGlow, kColor, kRow0, kRow1, kRow2, kTint, kGlowAndStone };

std::unique_ptr<GlShader> MakeMeshShader(Shading shading);
/// Draws every pixel in the uniform colour "silhouette".
std::unique_ptr<GlShader> MakeSilhouetteShader();

}  // namespace engine
