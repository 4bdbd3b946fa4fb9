#include "data/audio/AudioManager.h"

#include "app/GameTest.h"
#include "app/framework/TableIds.h"
#include "engine/audio/Audio.h"

using namespace engine;
using namespace testing;

namespace {

class MockDevice : public AudioDevice {
public:
    MOCK_METHOD(void, PlayMusic, (const AudioClip&, float), (override));
    MOCK_METHOD(void, SetMusicVolume, (float), (override));
    MOCK_METHOD(void, StopMusic, (), (override));
    MOCK_METHOD(void, PlaySound, (const AudioClip&, float), (override));
};

MATCHER_P(IsClip, name, "") {
    return ExplainMatchResult(StrCaseEq(name), arg.Name(), result_listener);
}

using AudioManagerTest = GameTest;

TEST_F(AudioManagerTest, PlaysByIdAndAnUnknownIdLeavesTheMusicOn) {
    Launch();
    auto device = std::make_unique<NiceMock<MockDevice>>();
    EXPECT_CALL(*device, PlayMusic(IsClip("MusicDungeon"), _));
    EXPECT_CALL(*device, PlaySound(IsClip("Swing"), _));
    World::Get<Audio>().SetDevice(std::move(device));

    AudioManager& audio = AudioManager::Instance();
    audio.PlayMusic(AudioDefine::BGM_BATTLE_SCENECE);
    audio.PlayMusic(4);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("SoundsConfig表中不存在Id为4的数据"));
    EXPECT_TRUE(World::Get<Audio>().Music());

    audio.SetMusicOn(false);
    audio.PlayMusic(AudioDefine::BGM_MAIN_SCENECE);
    audio.PlaySound(AudioDefine::SOUND_SWING);
}

}  // namespace
