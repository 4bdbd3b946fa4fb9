#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Field;

/// A choice of collider layers by name, as in `{"Floor", "Wall"}`. Left alone, it holds them all.
class Layers {
public:
    Layers() = default;
    Layers(std::initializer_list<std::string> names) : names_(names) {}

    bool Has(std::string_view layer) const;

    /// An array of names.
    friend void Read(const Field& field, Layers& layers);

private:
    std::optional<std::vector<std::string>> names_;
};

}  // namespace engine
