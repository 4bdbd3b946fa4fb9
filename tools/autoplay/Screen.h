#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"

// What a player sees of the interface. None of it changes anything.

/// From the click that starts a run to the one that leaves it.
bool IsInRun();

/// From the bottom one to the top one.
std::vector<engine::SceneObject*> OpenPanels();
/// The object at a path such as "ShopPanel/Panel/List", which begins with an open panel's layout; or none.
engine::SceneObject* FindWidget(std::string_view path);
/// Whether a click on the middle of that object would reach its control.
bool IsReachable(const engine::SceneObject* control);

/// The open panels' components of that type whose objects a click would reach.
template <class T>
std::vector<T*> Reachable() {
    std::vector<T*> found = engine::PanelManager::Root().GetAllInChildren<T>();
    std::erase_if(found, [](const T* component) { return !IsReachable(&component->Object()); });
    return found;
}

template <class T>
bool IsOpen() {
    return engine::PanelManager::Get<T>() != nullptr;
}
