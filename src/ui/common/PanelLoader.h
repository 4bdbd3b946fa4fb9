#pragma once

#include <string>

#include "engine/ui/PanelManager.h"

/// Loads a panel's layout through a loader of its own, which is given back when the panel closes.
engine::PanelManager::Layout LoadPanelLayout(const std::string& name);
