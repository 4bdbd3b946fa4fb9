/*
 * Hands web addresses to the platform and logs an error for the others.
 */
#include "services/Browser.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"

using namespace engine;

void OpenWebPage(const std::string& address) {
    const std::string lower = ToLower(address);
    if (lower.starts_with("http://") || lower.starts_with("https://")) {
        World::Current().GetPlatform().openUrl(address);
    } else {
        Log::Error("Cannot open \"{}\": it is not an http or https address", address);
    }
}
