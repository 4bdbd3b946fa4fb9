#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

namespace engine {

struct TemplateNode;

/// Which pose stays as it is when an object changes its parent.
enum class Keep { World, Local };

/// A named place in the scene's tree that carries components. The scene owns it: keep a Handle.
class SceneObject final : public Tracked {
public:
    static SceneObject& Create(std::string name = "Object", SceneObject* parent = nullptr);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    /// Unique in the world, and grows with creation order.
    int Id() const { return id_; }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    std::string Where() const override { return Path(); }

    bool IsActiveSelf() const { return activeSelf_; }
    /// It and all its ancestors are switched on.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    /// Takes effect at the end of the frame, for the children too.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyNow();
    /// Destroys every child at once, last to first.
    void DestroyChildrenNow();
    /// Spares this object's whole tree when a scene loads.
    void KeepAcrossScenes();

    // The tree.

    SceneObject* Parent() const { return parent_; }
    /// Copy the list before a walk that adds, moves or at once destroys children.
    const std::vector<SceneObject*>& Children() const { return children_; }
    /// Makes it the last child of `parent`, or a root.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    void SetSiblingIndex(size_t index);
    /// The object at a path such as "Arm/Hand", "../Door" or ".", active or not; or none.
    SceneObject* Find(std::string_view path);
    /// As Find, but throws an error that names the path.
    SceneObject& Child(std::string_view path);
    template <class T>
    T& Child(std::string_view path) {
        return Child(path).Require<T>();
    }

    // Components.

    /// Wakes the component at once when the object is active.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// As Get, but throws an error that names the object.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !parent_ ? component : parent_->GetInParents<T>();
    }
    /// On this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren(bool inactiveToo = false) const {
        std::vector<T*> found;
        Collect(found, inactiveToo);
        return found;
    }
    template <class T>
    T* GetInChildren(bool inactiveToo = false) const {
        const std::vector<T*> found = GetAllInChildren<T>(inactiveToo);
        return found.empty() ? nullptr : found.front();
    }

    // The transform. Without "Local", a name means world space.

    const Vec3& LocalPosition() const { return position_; }
    const Quat& LocalRotation() const { return rotation_; }
    const Vec3& LocalScale() const { return scale_; }
    void SetLocalPosition(const Vec3& position) { SetLocalPose(position, rotation_, scale_); }
    void SetLocalRotation(const Quat& rotation) { SetLocalPose(position_, rotation, scale_); }
    void SetLocalScale(const Vec3& scale) { SetLocalPose(position_, rotation_, scale); }
    void SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale);
    void ResetLocalPose() { SetLocalPose(Vec3(0), kNoRotation, Vec3(1)); }

    const Mat4& Matrix() const {
        if (moved_) UpdateMatrix();
        return matrix_;
    }
    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }
    /// The length of each of the object's axes.
    Vec3 Scale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void LookAt(const Vec3& point);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);

    /// Where it is drawn: as Matrix, with motion made in fixed steps spread over the frames between.
    Mat4 DrawnMatrix() const;
    Vec3 DrawnPosition() const { return DrawnMatrix()[3]; }

private:
    friend class SceneGraph;
    friend class TemplateBuilder;

    SceneObject() = default;
    /// As Create, without telling the parent.
    static SceneObject& CreateQuietly(std::string name, SceneObject* parent);

    template <class T>
    void Collect(std::vector<T*>& found, bool inactiveToo) const {
        if (T* component = Get<T>()) found.push_back(component);
        for (const SceneObject* child : children_) {
            if (inactiveToo || child->activeSelf_) child->Collect(found, inactiveToo);
        }
    }
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    void Attach(SceneObject* parent);
    void Detach();
    void NotifyChildrenChanged();
    void RefreshActive();
    void SpreadActive(std::vector<Handle<Component>>& affected);
    void TearDown();
    void Bury();
    void RemoveNow(Component& component);

    void MarkMoved();
    void UpdateMatrix() const;
    bool IsBetweenSteps() const;

    std::string name_, tag_;
    int id_ = 0;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;  // owned
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const TemplateNode> origin_;  // what content made it from, for copies

    Vec3 position_{0}, scale_{1};
    Quat rotation_ = kNoRotation;
    mutable Mat4 matrix_{1};
    // The pose before fixed step number `movedInStep_`.
    Vec3 earlierPosition_{0};
    Quat earlierRotation_ = kNoRotation;
    long movedInStep_ = -1;

    mutable bool moved_ = true;
    bool activeSelf_ = true;
    bool active_ = true;
    bool kept_ = false;
    bool ending_ = false;
};

}  // namespace engine
