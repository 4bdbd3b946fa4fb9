#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

/// Helpers for an object's children.
class DirectoryHelper : public engine::Component {
public:
    /// The object at that name or path below the parent, or else below its descendants, depth first.
    static engine::SceneObject* FindTheChildNode(engine::SceneObject& goParent, std::string_view childName);
    /// Puts the child at the parent's origin, unturned and unscaled.
    static void AddChildNodeToParentNode(engine::SceneObject& parents, engine::SceneObject& child);
    /// Takes effect at the end of the frame.
    static void DelAllChildNode(engine::SceneObject& transform);

    /// Gives the child a new T in place of those it has; none when there is no such child.
    template <class T>
    static T* AddChildNodeCompnent(engine::SceneObject& goParent, std::string_view childName) {
        engine::SceneObject* child = FindTheChildNode(goParent, childName);
        if (!child) return nullptr;
        for (const auto& component : child->Components()) {
            if (dynamic_cast<T*>(component.get())) component->Destroy();
        }
        return &child->Add<T>();
    }
};
