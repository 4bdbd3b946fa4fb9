/*
 * Turns JSON files into templates and templates into scene objects. Loading reads the document
 * into a tree of nodes, which name component factories and point at their raw JSON. Instantiating
 * builds the objects asleep, places them if asked, and only then wakes them, so the order of these
 * calls matters.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/content/ContentFolder.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/World.h"

namespace engine {

ENGINE_ASSET(Template);
ENGINE_ASSET(Scene);
ENGINE_SOURCE("templates", ".json", Template, CompileJson);
ENGINE_SOURCE("layouts", ".json", Template, CompileJson);
ENGINE_SOURCE("scenes", ".json", Scene, CompileJson);

namespace {

// Nodes point into the document and do not copy it, so it must outlive them. In a child's key
// without "#", find gives npos, and the length npos - 1 still takes the whole rest of the name.
TemplateNode ReadNode(const Field& field, std::string name, const JsonDocument& document) {
    TemplateNode node{.document = &document, .name = std::move(name)};
    for (const auto& [key, value] : field.Members()) {
        if (key == "tag") {
            Read(value, node.tag);
        } else if (key == "active") {
            Read(value, node.active);
        } else if (key == "position") {
            Read(value, node.position);
        } else if (key == "rotation") {
            Read(value, node.rotation);
        } else if (key == "scale") {
            Read(value, node.scale);
        } else if (key.starts_with('/')) {
            // "/Lamp#2" is a second child named "Lamp".
            node.children.push_back(ReadNode(value, std::string(key.substr(1, key.find('#') - 1)), document));
        } else if (const auto factory = ComponentType::Find(key)) {
            // Only the address of the settings is kept here. Reading them is left until objects
            // are built.
            node.components.push_back({factory, &value.Raw()});
        } else {
            value.Fail("unknown component");
        }
    }
    return node;
}

SceneObject& BuildAsleep(const Ref<Template>& source, SceneObject* parent) {
    if (!source) throw std::runtime_error("there is no template to instantiate");
    return TemplateBuilder::BuildAsleep(source->Root(), World::Current().Assets(), parent);
}

}  // namespace

Template::Template(const AssetInput& input) : Asset(input), document_(input.file, input.bytes) {
    // The document must be parsed before this, as the nodes are read out of it.
    const FieldContext context{document_};
    root_ = ReadNode(Field(context), Name(), document_);
}

void Template::Check(AssetSource& assets) const {
    // The build itself is the test: a template that cannot be built throws here. The trial object
    // is never passed to Wake.
    TemplateBuilder::BuildAsleep(Root(), assets).DestroyNow();
}

SceneObject& Instantiate(const Ref<Template>& source, SceneObject* parent) {
    SceneObject& object = BuildAsleep(source, parent);
    return TemplateBuilder::Wake(object, source->Root()->active);
}

SceneObject& Instantiate(const Ref<Template>& source, const Vec3& position) {
    SceneObject& object = BuildAsleep(source, nullptr);
    // Placed before Wake, so that whatever wakes finds the object where it belongs. Rotation and
    // scale stay as the template set them.
    TemplateBuilder::Place(object, position, object.LocalRotation(), object.LocalScale());
    return TemplateBuilder::Wake(object, source->Root()->active);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    // Built afresh from the original's template. Of the original's present state, only the root's
    // local pose and own active switch are carried over here, so under another parent the copy may
    // stand elsewhere in the world.
    SceneObject& copy =
        TemplateBuilder::BuildAsleep(TemplateBuilder::OriginOf(original), World::Current().Assets(), parent);
    TemplateBuilder::Place(copy, original.LocalPosition(), original.LocalRotation(), original.LocalScale());
    return TemplateBuilder::Wake(copy, original.IsActiveSelf());
}

}  // namespace engine
