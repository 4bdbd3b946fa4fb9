#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// A screen or a popup: the component on the root of a layout that the PanelManager opens. A layout names
/// the component only to set its fields; otherwise the manager adds it.
class Panel : public Component {
public:
    /// Does nothing unless the manager holds it open.
    void CloseSelf();

protected:
    /// Once, before the first OnOpen. If it throws, the panel is gone and the opener gets the exception.
    virtual void OnInit() {}
    /// On every opening, also of a panel that is open.
    virtual void OnOpen() {}
    /// The panel is hidden afterwards, and destroyed at the end of the frame.
    virtual void OnClose() {}

    /// Points `widget` to the object or component at that path below the root; throws when there is none.
    template <class T>
    void Bind(Handle<T>& widget, std::string_view path) {
        if constexpr (std::same_as<T, SceneObject>) {
            widget = Object().Child(path);
        } else {
            widget = Object().Child<T>(path);
        }
    }

private:
    friend class PanelManager;
};

}  // namespace engine
