#pragma once

#include <map>
#include <string>

#include "engine/content/Fields.h"

namespace engine {

/// The colours that a model's shapes can name.
class Palette {
public:
    /// With the entries of a "palette" member laid over it, but for those that are fixed.
    Palette With(const Field& entries) const;
    /// Only the colours that `entries` names, fixed so that an included model cannot set them again.
    Palette Fixed(const Field& entries) const;

    /// "#rrggbb", "#rrggbbaa" or a name, followed by any of "*brightness" and "@alpha".
    Color Read(const Field& field) const;

private:
    struct Entry {
        Color color;
        bool fixed = false;
    };
    using Pending = std::map<std::string_view, Field>;

    void Define(std::string_view name, Pending& pending);

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
