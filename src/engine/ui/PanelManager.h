#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Panel.h"

namespace engine {

/// Pop-ups lie above all common panels; within a layer, the panel opened last lies on top.
enum class UILayer { Common, PopUp };

/// Opens, finds and closes panels by class, one of each, under a root that outlives the scenes.
class PanelManager : public System {
public:
    struct Layout {
        Ref<Template> source;
        /// Dropped when the panel closes.
        std::shared_ptr<void> lease;
    };
    using Loader = std::function<Layout(const std::string& name)>;

    /// Made on first use.
    static SceneObject& Root();
    /// Where layouts come from, in place of the world's assets.
    static void SetLoader(Loader loader);

    /// Opens the layout, by default the one named as the class. A panel that is open stays on its layer
    /// and runs OnOpen again. Throws when the layout is missing or a hook throws.
    template <std::derived_from<Panel> T>
    static T& Open(UILayer layer = UILayer::Common, const std::string& layout = "") {
        const auto attach = [](SceneObject& root) -> Panel& {
            T* panel = root.Get<T>();
            return panel ? *panel : root.Add<T>();
        };
        return static_cast<T&>(Current().Open(typeid(T), attach, layer, layout));
    }
    /// None while it is not open.
    template <std::derived_from<Panel> T>
    static T* Get() {
        return static_cast<T*>(Current().Find(typeid(T)));
    }
    template <std::derived_from<Panel> T>
    static void Close() {
        if (Panel* panel = Get<T>()) Close(*panel);
    }
    static void Close(Panel& panel);
    /// The youngest first.
    static void CloseAll();

private:
    using Attach = Panel& (*)(SceneObject&);

    struct Entry {
        std::type_index type;
        Handle<Panel> panel;
        std::shared_ptr<void> lease;
    };

    static PanelManager& Current() { return World::Get<PanelManager>(); }

    Panel& Open(const std::type_info& type, Attach attach, UILayer layer, const std::string& layout);
    Panel& Create(const std::type_info& type, Attach attach, UILayer layer, const std::string& layout);
    Panel* Find(const std::type_info& type) const;

    Handle<SceneObject> root_;
    Loader loader_;
    std::vector<Entry> open_;
};

}  // namespace engine
