/*
 * Searches, attaches and clears child objects through static functions that keep no state.
 */
#include "ui/common/DirectoryHelper.h"

#include "engine/scene/ComponentType.h"

using namespace engine;

ENGINE_COMPONENT(DirectoryHelper);

SceneObject* DirectoryHelper::FindTheChildNode(SceneObject& goParent, std::string_view childName) {
    // The parent's own lookup comes first, so a match there wins over deeper ones. The recursion
    // then finishes one child's whole subtree before it tries the next child.
    if (SceneObject* found = goParent.Find(childName)) return found;
    for (SceneObject* child : goParent.Children()) {
        if (SceneObject* found = FindTheChildNode(*child, childName)) return found;
    }
    return nullptr;
}

void DirectoryHelper::AddChildNodeToParentNode(SceneObject& parents, SceneObject& child) {
    child.SetParent(&parents, Keep::Local);
    child.ResetLocalPose();
}

void DirectoryHelper::DelAllChildNode(SceneObject& transform) {
    for (SceneObject* child : transform.Children()) child->Destroy();
}
