#pragma once

#include <memory>

#include "assets/settings/IResSettings.h"
#include "assets/settings/RuntimePlatform.h"

namespace engine {
class AssetLibrary;
}

/// The key that asks for the resource kit's debug display.
struct DebugInput {
    bool ShowResDebugInfo() const;
};

/// The providers through which the resource kit meets the engine, set before the first scene loads.
struct ResBridge {
    static inline std::unique_ptr<IResSettings> Setting;
    static inline std::unique_ptr<PlatformFlags> Platform;
    static inline std::unique_ptr<DebugInput> Input;
    /// The loaded bundles and the built-in resources: the world's asset source.
    static inline std::shared_ptr<engine::AssetLibrary> Library;
};

/// Installs the providers for the running world.
class ResBridgeInit {
public:
    /// Throws one clear line when the package cannot be read. It needs no world and writes nothing.
    static void CheckPackage(const std::string& file);
    static void Run();

private:
    static void Create();
};
