#pragma once

#include <memory>

#include "engine/content/Asset.h"

namespace engine {

class AudioClip;

/// Where sound comes out. Volumes run from 0 to 1.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Loops the clip in place of the music that is playing.
    virtual void PlayMusic(const Ref<AudioClip>& clip, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
    /// Plays the clip once, beside whatever else is playing.
    virtual void PlaySound(const Ref<AudioClip>& clip, float volume) = 0;
};

/// The computer's own sound output, or none and a line in the log when it cannot be opened.
/// Only one may be open at a time.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace engine
