/*
 * Builds, searches and takes apart the tree of objects and their components. Switching an object
 * on or off first updates the flags of its whole branch and then refreshes the components
 * concerned. Destruction goes in three steps: TearDown ends the components while the tree is still
 * whole, Detach unhooks the object from its parent, and Bury expires the handles and passes the
 * memory to the SceneGraph. Callbacks can change the tree at many points, so the walks here use
 * copies, handles or indices.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/TypeName.h"
#include "engine/scene/Guard.h"
#include "engine/scene/SceneGraph.h"

namespace engine {
namespace {

/// A callback may still hold an object that it has destroyed. A child put there would outlive its parent.
void RequireAlive(const SceneObject* parent) {
    if (parent && !Owner(parent)) throw std::logic_error(parent->Name() + " is gone and cannot take a child");
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = CreateQuietly(std::move(name), parent);
    // Told only once the child is attached, so OnChildrenChanged finds it in the list.
    if (parent) parent->NotifyChildrenChanged();
    return object;
}

SceneObject& SceneObject::CreateQuietly(std::string name, SceneObject* parent) {
    RequireAlive(parent);
    auto* object = new SceneObject;  // the tree owns it until Bury hands it over
    object->name_ = std::move(name);
    object->id_ = SceneGraph::Current().NextObjectId();
    // A child made under an inactive parent starts inactive although its own switch is on.
    // Switching the parent on later wakes it.
    object->active_ = !parent || parent->active_;
    object->Attach(parent);
    return *object;
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

// The whole tree is flagged before any callback runs, so an Awake sees its children active.
void SceneObject::RefreshActive() {
    // Handles, since refreshing one component may destroy another further down the list.
    std::vector<Handle<Component>> affected;
    SpreadActive(affected);
    for (const auto& component : affected) {
        if (component) component->Refresh();
    }
}

void SceneObject::SpreadActive(std::vector<Handle<Component>>& affected) {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    // If this object's state stays the same, so does that of everything below it. Switching on a
    // child of an inactive parent, for example, changes activeSelf_ and stops here.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) affected.emplace_back(component.get());
    for (SceneObject* child : children_) child->SpreadActive(affected);
}

void SceneObject::Destroy() {
    SceneGraph::Current().DestroyLater(*this);
}

void SceneObject::DestroyAfter(float gameSeconds) {
    Timer::After(this, gameSeconds, [this] { Destroy(); });
}

void SceneObject::DestroyNow() {
    // A callback run by TearDown may ask for the same destruction again.
    if (ending_) return;
    const Handle<SceneObject> self = this;
    TearDown();
    if (!self) return;  // a callback took an ancestor down
    SceneObject* parent = parent_;
    Detach();
    Bury();
    if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::DestroyChildrenNow() {
    // Plain pointers are enough: a sibling destroyed by a callback stays in the graveyard for now,
    // and its ending_ flag makes DestroyNow return.
    const std::vector<SceneObject*> children = children_;
    std::for_each(children.rbegin(), children.rend(), [](SceneObject* child) { child->DestroyNow(); });
}

void SceneObject::TearDown() {
    ending_ = true;
    // By index, as a callback may add a component and move the vector's storage. Add gives such a
    // latecomer the ending_ flag.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->TearDown();
    for (SceneObject* child : std::vector(children_)) child->TearDown();
}

// Handles expire now; the memory stays until the frame ends, as a callback may still be running in it.
void SceneObject::Bury() {
    active_ = false;
    Expire();
    for (const auto& component : components_) {
        // A child created during TearDown was not in the copied list, so its components are torn
        // down here for the first time.
        component->TearDown();
        component->Expire();
    }
    for (SceneObject* child : children_) child->Bury();
    children_.clear();
    parent_ = nullptr;
    SceneGraph::Current().Bury(std::unique_ptr<Tracked>(this));
}

void SceneObject::KeepAcrossScenes() {
    SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    // DestroyRoots looks at this flag on roots alone, so marking a child itself would spare
    // nothing.
    root->kept_ = true;
}

void SceneObject::Attach(SceneObject* parent) {
    parent_ = parent;
    (parent ? parent->children_ : SceneGraph::Current().roots_).push_back(this);
}

// The object must be in its parent's list or among the roots, because the erase below relies on
// finding it.
void SceneObject::Detach() {
    auto& siblings = parent_ ? parent_->children_ : SceneGraph::Current().roots_;
    // From the back: what comes and goes is mostly young.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    parent_ = nullptr;
}

void SceneObject::NotifyChildrenChanged() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.awake_ && !component.ending_) Guard(component, [&] { component.OnChildrenChanged(); });
    }
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == parent_ || ending_) return;
    RequireAlive(parent);
    // Walks up from the new parent. Meeting this object on the way means a loop, which would leave
    // the branch cut off from every root.
    for (const SceneObject* above = parent; above; above = above->parent_) {
        if (above == this) throw std::logic_error(Path() + " cannot be put inside itself");
    }
    // Read before Detach, while the old parent still counts towards the world pose.
    const Vec3 position = Position(), scale = Scale();
    const Quat rotation = Rotation();
    SceneObject* formerParent = parent_;
    Detach();
    Attach(parent);
    // The cached matrix was worked out under the old parent.
    MarkMoved();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 2 under a parent of scale 4 becomes local scale 0.5. The lower limit keeps a
        // parent scaled to zero from causing a division by zero.
        SetLocalScale(parent ? scale / glm::max(parent->Scale(), 1e-6f) : scale);
    }
    // The earlier pose was relative to the old parent, so drawing must not blend from it.
    movedInStep_ = -1;
    // The new parent may be active where the old one was not, or the other way round.
    RefreshActive();
    if (formerParent) formerParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
}

// The index counts without the object itself: among A, B, C, moving A to 1 gives B, A, C. Too
// large an index means last. Roots are left as they are.
void SceneObject::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), this);
    parent_->NotifyChildrenChanged();
}

SceneObject* SceneObject::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // In "../Door" the first part leads to the parent, which then looks for "Door". At a root ".."
    // has no parent to give and is looked up as a child's name.
    SceneObject* next = name == "." ? this : name == ".." ? parent_ : nullptr;
    if (!next) {
        const auto child = std::ranges::find(children_, name, &SceneObject::name_);
        if (child == children_.end()) return nullptr;
        next = *child;
    }
    return slash == path.npos ? next : next->Find(path.substr(slash + 1));
}

SceneObject& SceneObject::Child(std::string_view path) {
    SceneObject* child = Find(path);
    if (!child) throw std::runtime_error(Path() + " has no child \"" + std::string(path) + "\"");
    return *child;
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.id_ = SceneGraph::Current().NextComponentId();
    // Marks a component added to a dying object as ending before Refresh can act on it.
    added.ending_ = ending_;
    added.Refresh();
    return added;
}

void SceneObject::RemoveNow(Component& component) {
    component.TearDown();
    component.Expire();
    // Looked up only after TearDown, whose callbacks may have added or removed components and
    // shifted the places.
    const auto owned = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    SceneGraph::Current().Bury(std::move(*owned));
    components_.erase(owned);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(Path() + " has no " + TypeName(type));
}

}  // namespace engine
