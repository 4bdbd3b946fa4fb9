#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 512;  // 16 ms
constexpr int kMusicChannels = 2;   // one piece fades out while the next begins
constexpr int kChannels = 32;
constexpr int kFadeMilliseconds = 300;
constexpr float kHeadroom = 0.8f;  // the mixer clips whatever adds up to more than full scale

/// Plays through SDL2_mixer. Music goes on ordinary channels too, which loop without a gap.
class MixerDevice : public AudioDevice {
public:
    MixerDevice() { Mix_AllocateChannels(kChannels); }
    MixerDevice(const MixerDevice&) = delete;

    ~MixerDevice() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayMusic(const Ref<AudioClip>& clip, float volume) override {
        constexpr int kForever = -1;
        StopMusic();
        musicChannel_ = (musicChannel_ + 1) % kMusicChannels;
        Play(musicChannel_, clip, volume, kForever);
    }

    void SetMusicVolume(float volume) override { SetVolume(musicChannel_, volume); }

    void StopMusic() override { Mix_FadeOutChannel(musicChannel_, kFadeMilliseconds); }

    /// With every channel busy, one more sound would not be missed.
    void PlaySound(const Ref<AudioClip>& clip, float volume) override {
        for (int channel = kMusicChannels; channel < kChannels; ++channel) {
            if (!Mix_Playing(channel)) return Play(channel, clip, volume, 0);
        }
    }

private:
    /// What the mixer's thread reads while a channel plays.
    struct Channel {
        Ref<AudioClip> clip;
        std::vector<int16_t> doubled;  // a mono clip's samples, for both ears
        Mix_Chunk chunk{};
    };

    static void SetVolume(int channel, float volume) {
        Mix_Volume(channel, static_cast<int>(volume * kHeadroom * MIX_MAX_VOLUME));
    }

    void Play(int channel, const Ref<AudioClip>& clip, float volume, int repeats) {
        Mix_HaltChannel(channel);
        auto& [playing, doubled, chunk] = channels_[channel];
        playing = clip;
        const Pcm& pcm = clip->pcm;
        doubled.resize(pcm.channels == 1 ? 2 * pcm.samples.size() : 0);
        for (size_t i = 0; i < doubled.size(); ++i) doubled[i] = pcm.samples[i / 2];
        const std::vector<int16_t>& stereo = pcm.channels == 1 ? doubled : pcm.samples;
        // The mixer only reads them.
        chunk = {.abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(stereo.data())),
                 .alen = static_cast<Uint32>(stereo.size() * sizeof(int16_t)),
                 .volume = MIX_MAX_VOLUME};
        SetVolume(channel, volume);
        Mix_PlayChannel(channel, &chunk, repeats);
    }

    std::array<Channel, kChannels> channels_;
    int musicChannel_ = 0;
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a page of its own into the log; SDL's one line says it all.
void SilenceAlsa() {
    using Handler = decltype(&IgnoreAlsaError);
    const auto setHandler =
        reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreAlsaError);
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    SilenceAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No change of format is allowed, so SDL converts to whatever the hardware wants.
    if (started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) {
        return std::make_unique<MixerDevice>();
    }
    Log::Info("No sound device, carrying on silently: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace engine
