#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/JsonDocument.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// One object of a template, ready to be built many times.
struct TemplateNode {
    struct Part {
        std::unique_ptr<Component> (*create)();
        const Json* fields;
    };

    const JsonDocument* document = nullptr;
    std::string name, tag;
    bool active = true;
    Vec3 position{0}, scale{1};
    Quat rotation = kNoRotation;
    std::vector<Part> components;
    std::vector<TemplateNode> children;
};

/// A tree of objects as content describes it (docs/content.md); layouts are templates too.
class Template : public Asset, public std::enable_shared_from_this<Template> {
public:
    static constexpr std::string_view kKind = "template";

    explicit Template(const AssetInput& input);

    std::shared_ptr<const TemplateNode> Root() const { return {shared_from_this(), &root_}; }

    /// Builds the tree without waking it and throws it away, to find what is wrong with it.
    void Check(AssetSource& assets) const override;

private:
    JsonDocument document_;
    TemplateNode root_;
};

/// A template whose children become the roots of the world.
class Scene : public Template {
public:
    static constexpr std::string_view kKind = "scene";

    using Template::Template;
};

/// A new instance with the template's own local pose. Throws when the template is none or broken.
SceneObject& Instantiate(const Ref<Template>& source, SceneObject* parent = nullptr);
/// The same, as a root at `position`.
SceneObject& Instantiate(const Ref<Template>& source, const Vec3& position);
/// A copy of an object that came from content, as content describes it, with the original's present
/// local pose and active flag.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent);

}  // namespace engine
