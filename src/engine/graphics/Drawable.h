#pragma once

#include <optional>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/Listed.h"

namespace engine {

/// Takes what is to be drawn in one frame. Instances of one mesh share a draw call whatever their
/// colours, and those out of sight are dropped, as is a mesh that is none.
class DrawList {
public:
    /// `matrix` leads to world space; `color` multiplies the material's tint.
    virtual void Add(const Ref<Mesh>& mesh, const Material& material, const Mat4& matrix,
                     const Color& color = {}) = 0;

    /// Turns the mesh's top (+y) to the camera and its +z up the screen, so that a disc or a plane
    /// shows its face, then rolls it clockwise by `roll` degrees.
    void AddFacingCamera(const Ref<Mesh>& mesh, const Material& material, const Vec3& position,
                         const Vec3& scale, float roll = 0, const Color& color = {});

    const Vec3& CameraPosition() const { return cameraPosition_; }

protected:
    ~DrawList() = default;

    Vec3 cameraPosition_{0};
    Quat cameraRotation_ = kNoRotation;
};

/// A component that shows meshes while it is live.
class Drawable : public Listed<Drawable> {
public:
    /// Called for each frame that is drawn, and so never without a window: it must change nothing.
    virtual void Draw(DrawList& list) const = 0;

    /// The flat colour in which the opaque meshes on and below this object show where others hide them.
    std::optional<Color> silhouette;
};

}  // namespace engine
