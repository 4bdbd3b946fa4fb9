#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/System.h"

namespace engine {

/// The kinds of audio that the player switches and levels separately.
enum class AudioGroup { Sound, Music, Voice };

/// Plays one piece of music and any number of sounds, under the player's stored switches and volumes.
class Audio : public System {
public:
    /// Without a device all works the same, silently.
    void SetDevice(std::unique_ptr<AudioDevice> device);

    /// Loops the clip in place of the present music; the piece already playing runs on. With the music
    /// switched off it waits for the switch. An empty clip changes nothing.
    void PlayMusic(const Ref<AudioClip>& clip);
    /// The piece that is playing; none while the music is switched off.
    Ref<AudioClip> Music() const;

    /// Plays the clip once, unless it is empty, has only just started or is already heard many times over.
    void PlaySound(const Ref<AudioClip>& clip);

    /// On until switched off.
    bool IsOn(AudioGroup group) const;
    void SetOn(AudioGroup group, bool on);
    /// From 0 to 1, the default.
    float Volume(AudioGroup group) const;
    void SetVolume(AudioGroup group, float volume);

private:
    struct Sounding {
        Ref<AudioClip> clip;
        double start;  // real time
    };

    bool HasRoomFor(const Ref<AudioClip>& clip, double now) const;
    void SendMusic();

    std::unique_ptr<AudioDevice> device_;
    Ref<AudioClip> music_;
    std::vector<Sounding> sounding_;
};

}  // namespace engine
