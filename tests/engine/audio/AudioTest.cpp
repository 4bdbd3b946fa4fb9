/*
 * Exercises the audio front end against a recording device that notes what would be heard, then
 * against real devices and raw clip data. Requests pass through the group switches, stored volumes
 * and a limit on repeated sounds before they reach the device. Switches and volumes are shared
 * with the preferences, so tests can set them from either side.
 */
#include <cstdlib>

#include "engine/content/Bytes.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Time.h"
#include "support/RecordingAudioDevice.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class AudioTest : public WorldTest {
protected:
    /// A tone that lasts one second.
    Ref<AudioClip> Clip(const std::string& name, int channels = 1) {
        content.Put(
            fmt::format("audio/{}.score", name),
            fmt::format("score loop=1 channels={}\ninstrument i\n sine\npattern p\n x\nplay i p", channels));
        return content.Require<AudioClip>(name);
    }

    Audio& audio = World::Get<Audio>();
    RecordingAudioDevice& device = RecordingAudioDevice::Install();
    Ref<AudioClip> first = Clip("First"), second = Clip("Second", 2);
};

TEST_F(AudioTest, NewMusicReplacesTheOldAndTheSamePieceRunsOn) {
    audio.PlayMusic(first);
    audio.PlayMusic(first);
    // Null is ignored and does not stop the music, and switching on a group that is already on
    // does not start it again.
    audio.PlayMusic(nullptr);
    audio.SetOn(AudioGroup::Music, true);
    EXPECT_EQ(device.music, "First");
    EXPECT_EQ(device.musicStarts, 1);
    audio.PlayMusic(second);
    EXPECT_EQ(device.music, "Second");
}

TEST_F(AudioTest, EachSwitchSilencesOnlyItsOwnGroup) {
    audio.PlayMusic(first);
    audio.SetOn(AudioGroup::Music, false);
    EXPECT_EQ(device.music, "");
    // While the group is off, the device stays silent and Music() is null, but the request is
    // remembered: switching on below starts Second.
    audio.PlayMusic(second);
    audio.PlaySound(first);
    EXPECT_EQ(device.music, "");
    EXPECT_EQ(audio.Music(), nullptr);

    audio.SetOn(AudioGroup::Music, true);
    audio.SetOn(AudioGroup::Sound, false);
    audio.PlaySound(second);
    EXPECT_EQ(device.music, "Second");
    EXPECT_THAT(device.sounds, ElementsAre("First"));
}

TEST_F(AudioTest, SwitchesAndVolumesLiveInThePreferences) {
    Preferences& store = world.GetPreferences();
    store.SetFloat("KEY_AUDIO_MANAGER_SOUND_VOLUME", 0.25f);
    // Written straight to the store, so the limit to 1 must be applied when the value is read.
    store.SetFloat("KEY_AUDIO_MANAGER_MUSIC_VOLUME", 1e30f);
    audio.PlaySound(first);
    audio.PlayMusic(first);
    EXPECT_EQ(device.soundVolume, 0.25f);
    EXPECT_EQ(device.musicVolume, 1);

    audio.SetVolume(AudioGroup::Music, 0.5f);
    audio.SetOn(AudioGroup::Voice, false);
    EXPECT_EQ(device.musicVolume, 0.5f);
    // The default is true, so false proves that the switch was really stored.
    EXPECT_FALSE(store.GetBool("KEY_AUDIO_MANAGER_VOICE_ON", true));
}

TEST_F(AudioTest, CopiesOfASoundAreThinnedOutInRealTime) {
    // With game time stopped, only real time can let further copies through.
    Time::SetScale(0);
    // Of 30 calls in the same frame one is heard, and another clip is not held back by it.
    for (int i = 0; i < 30; ++i) audio.PlaySound(first);
    audio.PlaySound(second);
    EXPECT_THAT(device.sounds, ElementsAre("First", "Second"));

    for (int i = 0; i < 8; ++i) {
        RunFor(0.1);
        audio.PlaySound(first);
    }
    // The first copy and eight more tries in 0.8 s give only 4 sounds. After 1.1 s the first
    // one-second copy is over, and the next try is heard.
    EXPECT_EQ(std::ranges::count(device.sounds, "First"), 4);
    RunFor(0.3);
    audio.PlaySound(first);
    EXPECT_EQ(std::ranges::count(device.sounds, "First"), 5);
}

TEST_F(AudioTest, PlayGoesOnWithoutADeviceAndWithAnOverloadedOne) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    audio.SetDevice(OpenAudioDevice());
    EXPECT_EQ(log.Count("No sound device"), 1);
    audio.PlayMusic(first);
    audio.PlaySound(first);
    // The music is still tracked although nothing can play it.
    EXPECT_EQ(audio.Music(), first);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto mixer = OpenAudioDevice();
    // Done before the assertion, which would leave the test and let the setting leak into later
    // ones.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(mixer);
    for (int i = 0; i < 40; ++i) {
        // The clips have one and two channels, so the mixer has to switch between layouts while
        // sounds overlap.
        mixer->PlayMusic(i % 3 ? first : second, 1);
        mixer->PlaySound(i % 2 ? first : second, 1);
    }
}

TEST_F(AudioTest, ADamagedClipIsRefused) {
    const auto encode = [](uint32_t channels, size_t samples) {
        ByteWriter writer;
        writer.Write(channels);
        writer.WriteArray(std::vector<int16_t>(samples));
        return writer.bytes;
    };
    const auto decode = [&](const std::string& bytes) { return AudioClip({"Clip", "Clip", bytes, content}); };
    EXPECT_EQ(decode(encode(2, 6)).pcm.Frames(), 3u);
    // In order: no channels, too many, samples that do not fill whole frames, no samples, a byte
    // too many, a cut array and no data at all.
    for (const std::string& bytes : {encode(0, 6), encode(3, 6), encode(2, 5), encode(1, 0),
                                     encode(1, 6) + "x", encode(1, 6).substr(0, 12), std::string()}) {
        EXPECT_THROW(decode(bytes), ContentError);
    }
}

}  // namespace
