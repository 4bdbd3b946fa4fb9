/*
 * Turns the live drawables into sorted batches of instances for one view. The constructor calls
 * Draw on each drawable, which can call back into Add, and `drawing_` tells the style whose mesh
 * it is. Add drops what is empty, out of view or fully transparent, and puts the rest into a batch
 * with the same mesh and style. Sorting comes last, since it needs all the instances.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <tuple>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

Vec4 PatternOf(const Material& material, const Mat4& matrix) {
    if (material.shading == Shading::Crack) {
        return {Vec2(material.GetVector(Material::kNoiseOffset)), material.GetFloat(Material::kCrackAmount),
                material.GetFloat(Material::kCrackThickness)};
    }
    if (material.shading != Shading::Ground) return Vec4(0);
    // Explicit tiling wins. Otherwise ground scaled by 4 along x and 6 along z gives (4, 6, 0, 0).
    if (material.Has(Material::kTiling)) return material.GetVector(Material::kTiling);
    // The stones keep their size however the ground is stretched.
    return {glm::length(matrix[0]), glm::length(matrix[2]), 0, 0};
}

}  // namespace

DrawQueue::DrawQueue(const View& view) : view_(view) {
    cameraPosition_ = view.position;
    cameraRotation_ = view.rotation;
    // Gathered in a pass of its own, because a silhouette also applies to objects below its owner,
    // and those may be drawn before the owner is reached.
    for (const Drawable* drawable : Drawable::Live()) {
        if (drawable->silhouette) silhouetted_.push_back(drawable);
    }
    for (const Drawable* drawable : Drawable::Live()) {
        drawing_ = drawable;
        drawable->Draw(*this);
    }
    Sort();
}

void DrawQueue::Add(const Ref<Mesh>& mesh, const Material& material, const Mat4& matrix, const Color& color) {
    if (!mesh || mesh->Indices().empty()) return;
    const Vec3 centre = matrix * Vec4(mesh->Centre(), 1);
    const float scale =
        std::sqrt(std::max({LengthSquared(matrix[0]), LengthSquared(matrix[1]), LengthSquared(matrix[2])}));
    // The largest axis scale widens the bounding sphere: scales of 1, 3 and 2 triple the radius.
    // Only a matrix with all three axes collapsed is dropped here, so a mesh flattened along one
    // axis still draws.
    if (scale == 0 || !view_.Sees(centre, mesh->Radius() * scale)) return;

    const Color tint = material.tint * color;
    // Opaque materials ignore alpha here, so a tint with alpha 0 does not hide them.
    if (material.blend != Blend::Opaque && tint.a <= 0) return;
    // Transposed so that each of the first three rows can be taken as one vector. The fourth is
    // left out.
    const Mat4 rows = glm::transpose(matrix);
    BatchFor(mesh, StyleOf(material, matrix))
        .instances.push_back({.rows = {rows[0], rows[1], rows[2]},
                              .tint = tint.ToVec4(),
                              .glow = material.glow,
                              .stone = Clamp01(material.GetFloat(Material::kStone)),
                              .depth = view_.DepthOf(centre)});
}

Batch::Style DrawQueue::StyleOf(const Material& material, const Mat4& matrix) const {
    Batch::Style style{.stage = Batch::Stage::Opaque,
                       .order = 0,
                       .blend = material.blend,
                       .shading = material.shading,
                       .mirrored = IsMirroring(matrix),
                       .pattern = PatternOf(material, matrix)};
    // The order of these cases matters: blending wins over ground, and neither takes a silhouette.
    if (material.blend != Blend::Opaque) {
        style.stage = Batch::Stage::Blended;
        style.order = material.order;
    } else if (material.shading == Shading::Ground) {
        style.stage = Batch::Stage::Ground;
    } else if (const Drawable* owner = FindSilhouette()) {
        style.stage = Batch::Stage::Silhouetted;
        style.silhouette = *owner->silhouette;
    }
    return style;
}

const Drawable* DrawQueue::FindSilhouette() const {
    // Climbs from the drawn object, so the nearest owner of a silhouette wins over one further up.
    for (const SceneObject* object = &drawing_->Object(); object; object = object->Parent()) {
        for (const Drawable* drawable : silhouetted_) {
            if (&drawable->Object() == object) return drawable;
        }
    }
    return nullptr;
}

Batch& DrawQueue::BatchFor(const Ref<Mesh>& mesh, const Batch::Style& style) {
    for (auto [entry, end] = batchesByMesh_.equal_range(mesh.get()); entry != end; ++entry) {
        if (batches_[entry->second].style == style) return batches_[entry->second];
    }
    // The size before the append is the index of the new batch. An index stays right while
    // `batches_` grows.
    batchesByMesh_.emplace(mesh.get(), batches_.size());
    return batches_.emplace_back(Batch{mesh, style});
}

void DrawQueue::Sort() {
    const auto turnOf = [](const Batch& batch, const MeshInstance& instance) {
        // Blended instances go farthest first: depths 2 and 9 become -2 and -9, so 9 is drawn
        // before 2. The others go nearest first, which lets a depth test reject what they cover.
        return batch.style.stage == Batch::Stage::Blended ? -instance.depth : instance.depth;
    };
    for (Batch& batch : batches_) {
        // Added light sums to the same in any order.
        if (batch.style.blend == Blend::Additive) continue;
        std::ranges::sort(batch.instances, {}, [&](const MeshInstance& one) { return turnOf(batch, one); });
    }
    // Follows the sorting of instances because the key reads each batch's front one, which exists
    // since Add fills every batch it makes. It also reorders `batches_`, so the indices in
    // `batchesByMesh_` no longer hold and nothing may be added afterwards.
    std::ranges::stable_sort(batches_, {}, [&](const Batch& batch) {
        const Batch::Style& style = batch.style;
        return std::tuple(style.stage, style.order, style.blend, turnOf(batch, batch.instances.front()));
    });
}

}  // namespace engine
