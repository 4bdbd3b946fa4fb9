#pragma once

#include <string>

#include "app/framework/ManagerSingleton.h"
#include "assets/ResLoader.h"

/// The game's one entry to sound, by the ids of the Sounds table (`AudioDefine`) or by clip name.
class AudioManager : public ManagerSingleton<AudioManager> {
public:
    /// Loops in place of the music that plays. An unknown id logs an error and changes nothing.
    void PlayMusic(int audioDefineID);
    void PlayMusic(const std::string& musicName);
    /// Plays once, beside everything else.
    void PlaySound(int audioDefineID);
    void PlaySound(const std::string& soundName);

    // The player's stored switches.
    bool IsSoundOn() const;
    bool IsMusicOn() const;
    bool IsVoiceOn() const;
    void SetSoundOn(bool on);
    void SetMusicOn(bool on);
    void SetVoiceOn(bool on);

private:
    friend ManagerSingleton;
    AudioManager() = default;

    /// Runs with the first music, while a scene is loading anyway, so that no sound is late when first
    /// played.
    void LoadSounds();

    Pooled<ResLoader> loader_ = ResLoader::Allocate();
    bool soundsLoaded_ = false;
};
