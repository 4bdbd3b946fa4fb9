#pragma once

#include <string>
#include <vector>

#include "engine/content/ContentFolder.h"

namespace engine {

/// What a check across assets works with. `pack` runs every check once all assets are sound by
/// themselves, in a bare world, and refuses the content when one reports a fault or throws.
struct ContentCheck {
    using Function = void (*)(ContentCheck&);

    static bool Register(Function check) {
        All().push_back(check);
        return true;
    }
    static std::vector<Function>& All() {
        static std::vector<Function> checks;
        return checks;
    }

    /// `place` starts with the file.
    void Report(const std::string& place, const std::string& problem) {
        faults.push_back(place + ": " + problem);
    }

    AssetSource& assets;          // every asset, decoded
    const ContentFolder& folder;  // their source files
    std::vector<std::string>& faults;
};

}  // namespace engine

/// Has `pack` run `void function(engine::ContentCheck&)`.
#define ENGINE_CONTENT_CHECK(function) \
    [[maybe_unused]] static const bool kRegistered##function = ::engine::ContentCheck::Register(function)
