#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"

/// One reader of outside bytes, with what the game goes on to do with whatever it accepts.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    /// Sound inputs to start from.
    virtual std::vector<std::string> Seeds() const = 0;
    /// Returns whether the bytes were accepted. Any exception is a fault of the game.
    virtual bool Run(std::string_view bytes) = 0;

protected:
    static void Expect(bool holds, const char* rule) {
        if (!holds) throw std::logic_error(rule);
    }
};

/// The target "config", "bundle", "tables", "manifest" or "save", or that of an asset kind. It takes
/// its content from the package and may write into `scratchFolder`. Only one may exist at a time.
std::unique_ptr<FuzzTarget> MakeFuzzTarget(const std::string& name, const engine::Path& packageFile,
                                           const engine::Path& scratchFolder);
