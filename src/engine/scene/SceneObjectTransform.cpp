/*
 * Keeps each object's local pose and derives its world matrix from it on demand. A change marks
 * the object and its descendants, and the next reading recomputes the matrix from the parent's
 * down. World setters convert to local values and end in SetLocalPose. That also remembers the
 * pose from before a fixed step, from which DrawnMatrix blends.
 */
#include <glm/matrix.hpp>

#include "engine/scene/SceneObject.h"

namespace engine {

void SceneObject::SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    if (position == position_ && rotation == rotation_ && scale == scale_) return;
    if (Time::InFixedStep()) {
        // Only the first move in a step saves the old pose. After moves from 0 to 1 to 2 in one
        // step the earlier position is still 0, so at fraction 0.5 it is drawn at 1.
        if (movedInStep_ != Time::StepCount()) {
            earlierPosition_ = position_;
            earlierRotation_ = rotation_;
            movedInStep_ = Time::StepCount();
        }
    } else {
        // A change between steps is drawn as it is.
        if (position != position_) earlierPosition_ = position;
        if (rotation != rotation_) earlierRotation_ = rotation;
    }
    position_ = position;
    rotation_ = rotation;
    scale_ = scale;
    MarkMoved();
}

// Reading a matrix cleans every ancestor first, so below a marked object all is marked already.
void SceneObject::MarkMoved() {
    if (moved_) return;
    moved_ = true;
    for (const auto& component : components_) {
        if (component->live_) component->OnMoved();
    }
    for (SceneObject* child : children_) child->MarkMoved();
}

void SceneObject::UpdateMatrix() const {
    const Mat4 local = Compose(position_, rotation_, scale_);
    // Asking the parent for its matrix brings that up to date first, and so on up to the root.
    matrix_ = parent_ ? parent_->Matrix() * local : local;
    moved_ = false;
}

Vec3 SceneObject::Scale() const {
    const Mat4& m = Matrix();
    // The columns' lengths carry no sign, so a local scale of -2 on a root reads back as 2.
    return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

void SceneObject::SetPosition(const Vec3& position) {
    if (!parent_) return SetLocalPosition(position);
    const glm::mat3 axes(parent_->Matrix());
    // Under a parent scaled to nothing, every place is the same place.
    if (glm::determinant(axes) != 0) SetLocalPosition(glm::inverse(axes) * (position - parent_->Position()));
}

void SceneObject::SetRotation(const Quat& rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's turn out.
    // Normalizing keeps rounding errors from building up over repeated turns.
    SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

void SceneObject::LookAt(const Vec3& point) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

void SceneObject::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Turns the offset from the point: an object at x = 3 turned 180 degrees about the y axis
    // through x = 1 lands at x = -1.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

bool SceneObject::IsBetweenSteps() const {
    // An object that did not move itself still needs blending when an ancestor moved in the latest
    // step.
    return movedInStep_ == Time::StepCount() || (parent_ && parent_->IsBetweenSteps());
}

Mat4 SceneObject::DrawnMatrix() const {
    if (!IsBetweenSteps()) return Matrix();
    const float t = Time::StepFraction();
    // Each level blends only its own local pose, and the recursion adds the parents' blends, so a
    // still child rides smoothly on a moving parent.
    const Mat4 local = movedInStep_ == Time::StepCount()
                           ? Compose(glm::mix(earlierPosition_, position_, t),
                                     glm::slerp(earlierRotation_, rotation_, t), scale_)
                           : Compose(position_, rotation_, scale_);
    return parent_ ? parent_->DrawnMatrix() * local : local;
}

}  // namespace engine
