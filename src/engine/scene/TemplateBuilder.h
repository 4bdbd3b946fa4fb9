#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace engine {

/// Turns template nodes into scene objects, in two steps so that nothing wakes half-built.
class TemplateBuilder {
public:
    using Node = std::shared_ptr<const TemplateNode>;

    /// The whole tree with its fields set and its root switched off. On an error nothing is left.
    static SceneObject& BuildAsleep(const Node& node, AssetSource& assets, SceneObject* parent = nullptr);
    /// Sets a pose that the object is not drawn moving to.
    static void Place(SceneObject& object, const Vec3& position, const Quat& rotation, const Vec3& scale);
    static SceneObject& Wake(SceneObject& object, bool active);
    /// Makes the holder's children roots, wakes them and destroys the holder.
    static void WakeAsRoots(SceneObject& holder);

    /// Throws for an object that code made.
    static const Node& OriginOf(const SceneObject& object);

private:
    static SceneObject& CreateObjects(const Node& node, SceneObject* parent, bool activeSelf);
    static void SetFields(SceneObject& object, AssetSource& assets);
};

}  // namespace engine
