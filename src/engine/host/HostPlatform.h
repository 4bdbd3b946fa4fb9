#pragma once

#include "engine/scene/Platform.h"

namespace engine {

/// A platform with this computer's calendar, network and browser.
Platform HostPlatform();

}  // namespace engine
