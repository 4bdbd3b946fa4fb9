#pragma once

#include "engine/audio/Pcm.h"
#include "engine/content/Asset.h"

namespace engine {

/// A sound or a piece of music, rendered from a score in content/audio when the content is packed.
class AudioClip : public Asset {
public:
    static constexpr std::string_view kKind = "audio";

    explicit AudioClip(const AssetInput& input);

    Pcm pcm;  // at least one frame
};

}  // namespace engine
