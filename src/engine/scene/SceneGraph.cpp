/*
 * Runs a world's components through start, the three kinds of update, quitting and destruction.
 * New components wait in a queue until StartNewComponents starts them and enters them in the
 * update lists, which Tick then walks. Destroy requests only gather in lists, and
 * FinishDestruction carries them out. The lists hold handles, so whatever a callback destroys is
 * skipped by the rest of a walk.
 */
#include "engine/scene/SceneGraph.h"

#include <algorithm>
#include <utility>

#include "engine/scene/World.h"

namespace engine {

SceneGraph& SceneGraph::Current() {
    return *World::Current().graph_;
}

SceneObject* SceneGraph::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // The first root with the name decides: if two roots are called "A" and only the second has a
    // child "B", "A/B" finds nothing.
    const auto root = std::ranges::find(roots_, path.substr(0, slash), &SceneObject::Name);
    if (root == roots_.end()) return nullptr;
    return slash == path.npos ? *root : (*root)->Find(path.substr(slash + 1));
}

void SceneGraph::StartNewComponents() {
    // What a Start creates starts in this frame too.
    while (!unstarted_.empty()) {
        // The queue is emptied before any Start runs, because a Start may add to it and would
        // upset a walk over it.
        ComponentList batch = std::exchange(unstarted_, {});
        std::erase_if(batch, [](const auto& component) { return !component; });
        std::ranges::sort(batch, {}, [](const auto& component) { return component->Id(); });
        for (const auto& handle : batch) {
            Component* component = handle.Get();
            // An earlier Start in the batch may have destroyed this one or switched it off, and a
            // component queued twice must start once.
            if (!component || !component->live_ || component->started_) continue;
            component->started_ = true;
            for (ComponentList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) {
                InsertInCreationOrder(*list, *component);
            }
            Guard(component, [component] { component->Start(); });
        }
    }
}

void SceneGraph::Tick(ComponentList& list, Component::Tick tick, void (Component::*callback)()) {
    for (const auto& handle : list) {
        Component* component = handle.Get();
        if (component && component->live_) Guard(component, [&] { (component->*callback)(); });
    }
    // Every started component enters all three lists, and it leaves this one after a walk that
    // finds its bit in ticks_ unset.
    std::erase_if(list, [tick](const auto& component) { return !component || !(component->ticks_ & tick); });
}

void SceneGraph::NotifyQuit() const {
    // Collects everything before the first callback, so an OnApplicationQuit may change the tree.
    // The list of objects grows as it is walked, level by level.
    std::vector<SceneObject*> objects = roots_;
    ComponentList components;
    for (size_t i = 0; i < objects.size(); ++i) {
        for (const auto& component : objects[i]->Components()) components.emplace_back(component.get());
        for (SceneObject* child : objects[i]->Children()) objects.push_back(child);
    }
    for (const auto& component : components) {
        if (component && component->awake_) Guard(component, [&] { component->OnApplicationQuit(); });
    }
}

void SceneGraph::FinishDestruction() {
    // An OnDestroy may doom more.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const auto& component : std::exchange(doomedComponents_, {})) {
            if (component) component->Object().RemoveNow(*component);
        }
        for (const auto& object : std::exchange(doomedObjects_, {})) {
            if (object) object->DestroyNow();
        }
    }
    // Freed only when nothing is left to doom, since the teardown above may still reach buried
    // objects.
    graveyard_.clear();
}

void SceneGraph::DestroyRoots(bool keptToo) {
    // Copied as handles, last root first, because destroying one root may take others out of
    // roots_.
    const std::vector<Handle<SceneObject>> roots(roots_.rbegin(), roots_.rend());
    for (const auto& root : roots) {
        if (root && (keptToo || !root->kept_)) root->DestroyNow();
    }
    FinishDestruction();
}

}  // namespace engine
