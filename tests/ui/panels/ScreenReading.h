#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"

// What a player reads off the screen.

template <class Panel>
bool IsOpen() {
    return engine::PanelManager::Get<Panel>() != nullptr;
}

/// What the object's text says, or "" while it is hidden.
inline std::string TextOf(const engine::SceneObject& object) {
    return object.IsActive() ? object.Require<engine::Text>().text : "";
}

inline std::string SpriteOf(const engine::SceneObject& object) {
    return object.Require<engine::Image>().sprite->Name();
}
