#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Works out one step of a solid collider's way among the solids that it meets. It moves a copy of the
/// shape in strides too short to pass through anything, and after each pushes it out of whatever it is
/// deepest in: a flat face is always deeper than the corner beside it, so seams do not snag.
class Slider {
public:
    struct Contact {
        Handle<Collider> collider;
        Gap gap;
    };
    using Filter = std::function<bool(Collider&)>;

    /// Nothing on or below `mover` blocks, nor what `filter` refuses. A surface steeper than `maxSlope`
    /// degrees pushes only sideways.
    Slider(const SceneObject& mover, const Collider& form, float maxSlope, Filter filter = {});

    /// Gets out of whatever the shape is in, sideways rather than on top. Returns what that was.
    std::vector<Contact> Escape();
    /// Returns what it ran into.
    std::vector<Contact> Move(const Vec3& motion);
    /// The flattest surface within `reach` that faces upwards.
    std::optional<Contact> FindGround(float reach);
    std::vector<Contact> Overlaps();

    bool IsFlat(const Vec3& normal) const { return normal.y >= flatNormalY_; }
    /// How far the shape has come.
    Vec3 Offset() const { return shape_.center - start_; }

private:
    struct Blocker {
        Handle<Collider> collider;
        Shape shape;
        Extent bounds;
    };

    void Gather(float reach);
    bool Blocks(Collider& other) const;
    std::vector<Contact> Within(float distance) const;
    /// False when the shape is wedged.
    bool PushOut(std::vector<Contact>& contacts);
    bool TryEscapeFrom(const Vec3& center);

    const SceneObject& mover_;
    const Collider& form_;
    Filter filter_;
    float flatNormalY_;
    Shape shape_;
    Vec3 start_;
    std::vector<Blocker> blockers_;
};

}  // namespace engine
