#pragma once

#include "engine/content/Asset.h"

namespace engine {

/// A text that its reader makes sense of.
class TextAsset : public Asset {
public:
    static constexpr std::string_view kKind = "text";

    explicit TextAsset(const AssetInput& input) : Asset(input), text(input.bytes) {}

    std::string text;
};

}  // namespace engine
