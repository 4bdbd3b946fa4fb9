/*
 * Holds the roots of a world's object tree, the lists that decide which components are called, and
 * what is waiting to be destroyed. World drives the private steps, while SceneObject and Component
 * queue themselves here as friends. Something doomed passes from a doomed list to the graveyard,
 * and its memory is released when destruction finishes.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Owns the world's objects and calls their components.
class SceneGraph {
public:
    /// The running world's objects.
    static SceneGraph& Current();

    const std::vector<SceneObject*>& Roots() const { return roots_; }
    /// The object at a path that starts with a root's name, or none.
    SceneObject* Find(std::string_view path) const;

    /// Every T on an active object. This walks the whole scene.
    template <class T>
    std::vector<T*> FindAll() const {
        // Gives at most one T for each object, the first among its components, parents before
        // children. Inactive branches are skipped whole.
        std::vector<T*> found;
        for (const SceneObject* root : roots_) {
            if (root->IsActive()) root->Collect(found, false);
        }
        return found;
    }
    template <class T>
    T* FindFirst() const {
        // Costs as much as FindAll, even when the first root has a match.
        const std::vector<T*> found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

private:
    friend class Component;
    friend class SceneObject;
    friend class World;

    using ComponentList = std::vector<Handle<Component>>;

    // Counts up before use, so the first id is 1 and 0 stays the mark of an object without one.
    int NextObjectId() { return ++lastObjectId_; }
    int64_t NextComponentId() { return ++lastComponentId_; }

    void QueueStart(Component& component) { unstarted_.emplace_back(component); }
    void StartNewComponents();
    void FixedUpdate() { Tick(fixedUpdates_, Component::kFixedUpdate, &Component::FixedUpdate); }
    void Update() { Tick(updates_, Component::kUpdate, &Component::Update); }
    void LateUpdate() { Tick(lateUpdates_, Component::kLateUpdate, &Component::LateUpdate); }
    static void Tick(ComponentList& list, Component::Tick tick, void (Component::*callback)());
    void NotifyQuit() const;

    // Only notes the request: the object keeps running until FinishDestruction.
    void DestroyLater(SceneObject& object) { doomedObjects_.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }
    // Takes over the memory of something already torn down, so that a callback still running
    // inside it can return.
    void Bury(std::unique_ptr<Tracked> dead) { graveyard_.push_back(std::move(dead)); }
    void FinishDestruction();
    void DestroyRoots(bool keptToo);

    std::vector<SceneObject*> roots_;  // owned
    // Handles and not pointers, so an entry whose component has expired reads as none.
    ComponentList unstarted_, fixedUpdates_, updates_, lateUpdates_, doomedComponents_;
    std::vector<Handle<SceneObject>> doomedObjects_;
    std::vector<std::unique_ptr<Tracked>> graveyard_;
    int lastObjectId_ = 0;
    int64_t lastComponentId_ = 0;
};

}  // namespace engine
