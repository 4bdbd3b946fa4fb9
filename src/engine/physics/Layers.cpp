/*
 * Matches a layer name exactly against an optional list: no list admits every name, an empty list
 * admits none.
 */
#include "engine/physics/Layers.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace engine {

bool Layers::Has(std::string_view layer) const {
    return !names_ || std::ranges::find(*names_, layer) != names_->end();
}

void Read(const Field& field, Layers& layers) {
    layers.names_ = field.As<std::vector<std::string>>();
}

}  // namespace engine
