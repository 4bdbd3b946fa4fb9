#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"

/// Stands in for the speakers and notes what they would play.
class RecordingAudioDevice : public engine::AudioDevice {
public:
    /// Plugs one into the running world, which owns it.
    static RecordingAudioDevice& Install() {
        auto device = std::make_unique<RecordingAudioDevice>();
        RecordingAudioDevice& installed = *device;
        engine::World::Get<engine::Audio>().SetDevice(std::move(device));
        return installed;
    }

    void PlayMusic(const engine::Ref<engine::AudioClip>& clip, float volume) override {
        music = clip->Name();
        musicVolume = volume;
        ++musicStarts;
    }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void StopMusic() override { music.clear(); }
    void PlaySound(const engine::Ref<engine::AudioClip>& clip, float volume) override {
        sounds.push_back(clip->Name());
        soundVolume = volume;
    }

    std::string music;                // the piece that is playing
    std::vector<std::string> sounds;  // every one so far
    int musicStarts = 0;
    float musicVolume = 0, soundVolume = 0;
};
