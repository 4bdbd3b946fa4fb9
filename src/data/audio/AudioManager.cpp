/*
 * Plays music and sounds through the world's Audio and hands the player's switches on to it. The
 * id overloads look up a clip name in the Sounds table and then call the name overloads. The first
 * music also loads the table's other clips, so ConfigManager must have its tables before any music
 * plays, even by name.
 */
#include "data/audio/AudioManager.h"

#include <utility>

#include "app/framework/TableIds.h"
#include "data/config/ConfigManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Null after the logged error; the id overloads test for it and then play nothing.
const cfg::Sounds* FindSound(int id) {
    const cfg::Sounds* row = ConfigManager::Tab().SoundsConfig.GetOrDefault(id);
    if (!row) Log::Error("SoundsConfig表中不存在Id为{0}的数据", id);
    return row;
}

bool IsSceneMusic(int id) {
    return id == AudioDefine::BGM_MAIN_SCENECE || id == AudioDefine::BGM_BATTLE_SCENECE ||
           id == AudioDefine::BGM_DeadDay_SCENECE;
}

}  // namespace

void AudioManager::PlayMusic(int audioDefineID) {
    if (const cfg::Sounds* row = FindSound(audioDefineID)) PlayMusic(row->Files);
}

void AudioManager::PlayMusic(const std::string& musicName) {
    World::Get<Audio>().PlayMusic(loader_->LoadSync<AudioClip>(musicName));
    // Follows the music's own start, and returns at once on later calls.
    LoadSounds();
}

void AudioManager::PlaySound(int audioDefineID) {
    if (const cfg::Sounds* row = FindSound(audioDefineID)) PlaySound(row->Files);
}

void AudioManager::PlaySound(const std::string& soundName) {
    World::Get<Audio>().PlaySound(loader_->LoadSync<AudioClip>(soundName));
}

void AudioManager::LoadSounds() {
    // The flag is set before the loop, so the table is walked at most once, even if a load throws.
    if (std::exchange(soundsLoaded_, true)) return;
    for (const cfg::Sounds& row : ConfigManager::Tab().SoundsConfig.DataList()) {
        // The three scene tracks are left to PlayMusic, which loads a clip when it is asked for.
        if (!IsSceneMusic(row.Id)) loader_->LoadSync<AudioClip>(row.Files);
    }
}

bool AudioManager::IsSoundOn() const {
    return World::Get<Audio>().IsOn(AudioGroup::Sound);
}

bool AudioManager::IsMusicOn() const {
    return World::Get<Audio>().IsOn(AudioGroup::Music);
}

bool AudioManager::IsVoiceOn() const {
    return World::Get<Audio>().IsOn(AudioGroup::Voice);
}

void AudioManager::SetSoundOn(bool on) {
    World::Get<Audio>().SetOn(AudioGroup::Sound, on);
}

void AudioManager::SetMusicOn(bool on) {
    World::Get<Audio>().SetOn(AudioGroup::Music, on);
}

void AudioManager::SetVoiceOn(bool on) {
    World::Get<Audio>().SetOn(AudioGroup::Voice, on);
}
