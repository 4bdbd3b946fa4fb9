#pragma once

#include <unordered_map>
#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/render/View.h"

namespace engine {

/// What the shaders know of one copy of a mesh.
struct MeshInstance {
    std::array<Vec4, 3> rows;  // of the matrix to world space
    Vec4 tint;
    float glow, stone;
    float depth;  // ahead of the camera
};

/// The copies of one mesh that a single call draws.
struct Batch {
    /// The stages of a frame, in their order.
    enum class Stage {
        Opaque,
        Silhouetted,  // after all that can hide them
        Ground,       // the costliest pixels, so only those that are left
        Blended,
    };

    /// All that its instances have in common besides the mesh.
    struct Style {
        Stage stage;
        int order;
        Blend blend;
        Shading shading;
        bool mirrored;
        Vec4 pattern;  // the settings of the ground and crack shadings
        Color silhouette;

        bool operator==(const Style&) const = default;
    };

    Ref<Mesh> mesh;
    Style style;
    std::vector<MeshInstance> instances;
};

/// Gathers what the live drawables have in view, and sorts it into batches.
class DrawQueue final : private DrawList {
public:
    explicit DrawQueue(const View& view);

    /// In the order to draw them: opaque ones from the front, then blended ones from the back.
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    void Add(const Ref<Mesh>& mesh, const Material& material, const Mat4& matrix,
             const Color& color) override;
    Batch::Style StyleOf(const Material& material, const Mat4& matrix) const;
    const Drawable* FindSilhouette() const;
    Batch& BatchFor(const Ref<Mesh>& mesh, const Batch::Style& style);
    void Sort();

    const View& view_;
    const Drawable* drawing_ = nullptr;
    std::vector<const Drawable*> silhouetted_;
    std::vector<Batch> batches_;
    std::unordered_multimap<const Mesh*, size_t> batchesByMesh_;
};

}  // namespace engine
