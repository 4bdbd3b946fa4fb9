/*
 * Decides which music and sounds reach the device, under switches and volumes read from the
 * preferences at each call. The chosen piece stays in `music_` even without a device or with music
 * off, so that SetDevice and SetOn can hand it over later through SendMusic. A sound that cannot
 * play at once is dropped, and `sounding_` records the others to limit copies.
 */
#include "engine/audio/Audio.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Preferences.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Copies of a clip that start together add up in step: thirty deaths in a frame would clip.
constexpr double kLeastSecondsApart = 0.05;
constexpr int kMostCopies = 4;

std::string StoreKey(AudioGroup group, std::string_view setting) {
    // Indexed by the value of AudioGroup, so the order must match. The names are part of the
    // stored keys: changing one loses the player's setting.
    constexpr std::string_view kGroups[] = {"SOUND", "MUSIC", "VOICE"};
    return fmt::format("KEY_AUDIO_MANAGER_{}_{}", kGroups[static_cast<int>(group)], setting);
}

Preferences& Store() {
    return World::Current().GetPreferences();
}

}  // namespace

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    device_ = std::move(device);
    SendMusic();
}

void Audio::PlayMusic(const Ref<AudioClip>& clip) {
    if (!clip || clip == music_) return;
    music_ = clip;
    SendMusic();
}

Ref<AudioClip> Audio::Music() const {
    return IsOn(AudioGroup::Music) ? music_ : nullptr;
}

void Audio::SendMusic() {
    if (!device_) return;
    if (Music()) {
        device_->PlayMusic(music_, Volume(AudioGroup::Music));
    } else {
        device_->StopMusic();
    }
}

void Audio::PlaySound(const Ref<AudioClip>& clip) {
    if (!clip || !device_ || !IsOn(AudioGroup::Sound)) return;
    const double now = Time::Now(Clock::Real);
    // The device does not report the end of a sound, so it is reckoned from the clip's length.
    // Ended copies must go before HasRoomFor counts.
    std::erase_if(sounding_,
                  [&](const Sounding& sound) { return now > sound.start + sound.clip->pcm.Seconds(); });
    if (!HasRoomFor(clip, now)) return;
    sounding_.push_back({clip, now});
    device_->PlaySound(clip, Volume(AudioGroup::Sound));
}

bool Audio::HasRoomFor(const Ref<AudioClip>& clip, double now) const {
    int copies = 0;
    for (const Sounding& sound : sounding_) {
        if (sound.clip != clip) continue;
        if (now - sound.start < kLeastSecondsApart) return false;
        ++copies;
    }
    return copies < kMostCopies;
}

bool Audio::IsOn(AudioGroup group) const {
    return Store().GetBool(StoreKey(group, "ON"), true);
}

void Audio::SetOn(AudioGroup group, bool on) {
    // Compared before the store, so that switching on music that is already on does not start it
    // afresh.
    const bool changes = on != IsOn(group);
    Store().SetBool(StoreKey(group, "ON"), on);
    if (changes && group == AudioGroup::Music) SendMusic();
}

float Audio::Volume(AudioGroup group) const {
    const float stored = Store().GetFloat(StoreKey(group, "VOLUME"), 1);
    // A stored NaN fails the comparison and gives silence.
    return stored > 0 ? std::min(stored, 1.0f) : 0;
}

void Audio::SetVolume(AudioGroup group, float volume) {
    Store().SetFloat(StoreKey(group, "VOLUME"), std::clamp(volume, 0.0f, 1.0f));
    if (device_ && group == AudioGroup::Music) device_->SetMusicVolume(Volume(group));
}

}  // namespace engine
