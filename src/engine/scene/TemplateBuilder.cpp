/*
 * Builds a template's tree in two passes, first the objects with their components and then the
 * fields, and wakes the result in a separate step. Each object keeps a shared pointer to its node,
 * which the second pass reads to find the fields and which OriginOf later gives out for copying.
 * What BuildAsleep returns goes on to Wake, or to WakeAsRoots when the root is a mere holder.
 */
#include "engine/scene/TemplateBuilder.h"

#include <stdexcept>

#include "engine/content/Fields.h"

namespace engine {

SceneObject& TemplateBuilder::BuildAsleep(const Node& node, AssetSource& assets, SceneObject* parent) {
    SceneObject& root = CreateObjects(node, parent, /*activeSelf=*/false);
    try {
        // Only now, since a field may refer to any object of the tree.
        SetFields(root, assets);
    } catch (...) {
        root.DestroyNow();
        throw;
    }
    return root;
}

SceneObject& TemplateBuilder::CreateObjects(const Node& node, SceneObject* parent, bool activeSelf) {
    SceneObject& object = SceneObject::CreateQuietly(node->name, parent);
    object.origin_ = node;
    object.tag_ = node->tag;
    object.activeSelf_ = activeSelf;
    // Off even where activeSelf is on, because the root above is still switched off.
    object.active_ = false;
    Place(object, node->position, node->rotation, node->scale);
    for (const auto& part : node->components) object.Add(part.create());
    // Each child's pointer shares ownership with its parent's node, so an object keeps its origin
    // alive by itself.
    for (const TemplateNode& child : node->children) CreateObjects({node, &child}, &object, child.active);
    return object;
}

void TemplateBuilder::SetFields(SceneObject& object, AssetSource& assets) {
    const TemplateNode& node = *object.origin_;
    const FieldContext context{*node.document, &assets, &object};
    for (size_t i = 0; i < node.components.size(); ++i) {
        // Pairs components with their nodes by index, so the order in which CreateObjects added
        // them must hold until here.
        Component& component = *object.components_[i];
        Fields fields(Field(context, *node.components[i].fields));
        component.SetEnabled(fields.ValueOr("enabled", true));
        component.Describe(fields);
        fields.RefuseUnknown();
    }
    for (SceneObject* child : object.children_) SetFields(*child, assets);
}

void TemplateBuilder::Place(SceneObject& object, const Vec3& position, const Quat& rotation,
                            const Vec3& scale) {
    object.SetLocalPose(position, rotation, scale);
    object.movedInStep_ = -1;
}

SceneObject& TemplateBuilder::Wake(SceneObject& object, bool active) {
    object.SetActive(active);
    if (object.parent_) object.parent_->NotifyChildrenChanged();
    return object;
}

void TemplateBuilder::WakeAsRoots(SceneObject& holder) {
    std::vector<Handle<Component>> components;
    // Walks a copy, because the loop takes the children away from the holder.
    for (SceneObject* child : std::vector(holder.children_)) {
        child->Detach();
        child->Attach(nullptr);
        child->MarkMoved();
        child->SpreadActive(components);
    }
    holder.DestroyNow();
    // Refreshed only after all children are roots and active. A handle may have gone empty by
    // then, if an earlier Refresh destroyed its component.
    for (const auto& component : components) {
        if (component) component->Refresh();
    }
}

const TemplateBuilder::Node& TemplateBuilder::OriginOf(const SceneObject& object) {
    if (!object.origin_)
        throw std::runtime_error(object.Path() + " did not come from content and cannot be copied");
    return object.origin_;
}

}  // namespace engine
