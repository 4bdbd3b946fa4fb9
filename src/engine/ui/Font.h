#pragma once

#include "engine/content/Asset.h"

namespace engine {

/// A font file that comes with the content. The screens themselves are set in the Typeface.
class Font : public Asset {
public:
    static constexpr std::string_view kKind = "font";

    explicit Font(const AssetInput& input) : Asset(input), bytes(input.bytes) {}

    std::string bytes;
};

}  // namespace engine
