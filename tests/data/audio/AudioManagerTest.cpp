/*
 * Plays music and sounds by table id and reads the outcome from a recording device in place of
 * real speakers.
 */
#include "data/audio/AudioManager.h"

#include "app/GameTest.h"
#include "app/framework/TableIds.h"
#include "support/RecordingAudioDevice.h"

using namespace testing;

namespace {

using AudioManagerTest = GameTest;

TEST_F(AudioManagerTest, PlaysByIdAndAnUnknownIdLeavesTheMusicOn) {
    Launch();
    const RecordingAudioDevice& speakers = RecordingAudioDevice::Install();
    AudioManager& audio = AudioManager::Instance();
    audio.PlayMusic(AudioDefine::BGM_BATTLE_SCENECE);
    // Id 4 is absent from the sound table, so an error is logged and the battle music keeps
    // playing.
    audio.PlayMusic(4);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("SoundsConfig表中不存在Id为4的数据"));
    EXPECT_EQ(speakers.music, "MusicDungeon");

    // Switching music off empties the current track and keeps later music silent, while sounds
    // still play.
    audio.SetMusicOn(false);
    audio.PlayMusic(AudioDefine::BGM_MAIN_SCENECE);
    audio.PlaySound(AudioDefine::SOUND_SWING);
    EXPECT_EQ(speakers.music, "");
    EXPECT_THAT(speakers.sounds, ElementsAre("Swing"));
}

}  // namespace
