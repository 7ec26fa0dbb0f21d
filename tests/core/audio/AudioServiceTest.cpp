/*
 * Runs the audio service in empty scenes and checks which sounds are let through, how they are
 * played and how the music follows the level. Boot writes the configuration first, then registers
 * the scenes and builds the service, so that the overrides are in place when it starts. The tests
 * then act on that service and run frames, which moves delays, playback and scene loads forward.
 */
#include "core/audio/AudioService.h"
#include "core/scenes/SceneLoader.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/Platform.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

using testing::ElementsAre;

class AudioServiceTest : public testing::Test {
protected:
    // The settings replace those of ButtonClick.
    static AudioService& Boot(std::string_view settings = "{}")
    {
        // Named because the loop walks an object inside it, which must outlive the loop. Each
        // member becomes one override, for example Volume at AudioConfig.SoundEffects.0.Volume.
        const JsonValue members = JsonValue::Parse(settings);
        for (const auto& [member, value] : *members.As<JsonValue::Object>())
            Assets::Override("AudioConfig.SoundEffects.0." + member, value);
        // The level picks the track by remainder: 7 % 3 is 1, MeadowMusic, and 2 % 3 is 2,
        // DuneMusic.
        Assets::Override("AudioConfig.AmbientSounds", JsonValue::Array{"FrostMusic", "MeadowMusic", "DuneMusic"});

        Scenes::Register(std::vector<SceneDefinition>(8, {"Scene", [](SceneObject&) {}}));
        Scenes::LoadNow(0);
        Spawn<SceneLoader>();
        Instantiate([] { BuildAudioService(Scenes::Root().AddChild("AudioService")); });
        RunSeconds(5);
        return *AudioService::Instance;
    }

    static void LoadLevel(int level)
    {
        SceneLoader::Instance->LoadScene(level);
        RunSeconds(0.5);
    }

    static std::vector<AudioSource*> BorrowedSources()
    {
        return AudioSourcesPool::Instance()->Object().AllInChildren<AudioSource>();
    }
};

TEST_F(AudioServiceTest, ThrottlesAnEffectUntilItsDelayOrTheNextLevel)
{
    AudioService& audio = Boot(R"({"DelayBetweenPlayback": 2})");
    EXPECT_TRUE(audio.PlaySfx(SfxTypeID::ButtonClick));
    RunSeconds(1.5);
    EXPECT_FALSE(audio.PlaySfx(SfxTypeID::ButtonClick));
    EXPECT_TRUE(audio.PlaySfx(SfxTypeID::AddWagon));
    // At 2.1 s after the accepted play the delay of 2 is over; the refusal at 1.5 s has not
    // restarted it.
    RunSeconds(0.6);
    EXPECT_TRUE(audio.PlaySfx(SfxTypeID::ButtonClick));
    LoadLevel(1);
    EXPECT_TRUE(audio.PlaySfx(SfxTypeID::ButtonClick));
}

TEST_F(AudioServiceTest, QuickRepeatsClimbInPitchOnSourcesThatReturnToThePool)
{
    AudioService& audio = Boot(R"({"PitchType": "Progressive", "PitchRange": [1, 2], "ProgressionTimestamp": 1,
                                   "ProgressionMaxPlayCount": 5})");
    std::vector<float> pitches;
    // The range 1 to 2 over five plays gives steps of 0.25, and the sixth play stays at 2. The 1.1
    // s after it exceed the timestamp of 1, so the seventh starts again at 1.
    for (const double pause : {0.5, 0.5, 0.5, 0.5, 0.5, 1.1, 0.5}) {
        audio.PlaySfx(SfxTypeID::ButtonClick);
        ASSERT_EQ(BorrowedSources().size(), 1u);
        pitches.push_back(BorrowedSources().front()->pitch);
        RunSeconds(pause);
    }
    EXPECT_THAT(pitches, ElementsAre(1, 1.25, 1.5, 1.75, 2, 2, 1));
}

TEST_F(AudioServiceTest, AClipIndexIsClampedAndTheChosenClipIsHeard)
{
    const auto output = AudioOutput::OpenLoopback();
    AudioService& audio = Boot(R"({"Sounds": ["CoinCollision", "Explosion"], "Volume": 0.5})");
    // With two clips, -3 is clamped to 0 and 9 to 1.
    for (const auto& [index, name] : {std::pair(-3, "CoinCollision"), std::pair(9, "Explosion")}) {
        audio.PlaySfx(SfxTypeID::ButtonClick, index);
        const float heard = LoudestLevel(output->Mix(2), SampleCount(0.05f));
        // Half volume is 20 log10(0.5), about 6 dB below the clip's own loudness.
        EXPECT_NEAR(Decibels(heard), AudioClip::Named(name).recipe.loudness - 6, 1) << name;
        RunSeconds(1);
    }
}

TEST_F(AudioServiceTest, LevelMusicResumesAfterTheInventoryAndChangesWithTheLevel)
{
    AudioService& audio = Boot();
    const AudioSource& channel = *audio.ambientAudioSource;
    LoadLevel(7);
    EXPECT_EQ(channel.clip->name, "MeadowMusic");
    RunSeconds(20);
    const float leftAt = channel.Position();

    audio.PlayInventorySound();
    RunSeconds(5);
    EXPECT_EQ(channel.clip->name, "InventoryMusic");
    EXPECT_EQ(channel.volume, 0.07f);

    audio.PlayLevelAmbientSound(true);
    RunSeconds(0.5);
    // Resumed from where it was left, not from the start and not from where the five seconds in
    // the inventory would have brought it.
    EXPECT_NEAR(channel.Position(), leftAt + 0.5, 0.05);
    EXPECT_EQ(channel.volume, 1);

    audio.PlayWinSound();
    RunSeconds(5);
    EXPECT_FALSE(channel.IsPlaying());

    LoadLevel(2);
    EXPECT_EQ(channel.clip->name, "DuneMusic");
    EXPECT_TRUE(channel.IsPlaying() && channel.loop);
    EXPECT_LT(channel.Position(), 0.5);
}

TEST_F(AudioServiceTest, TheSwitchesActAtOnceAndAreStored)
{
    // Stored before Boot so that the service starts with it; a 2 does not count as on.
    Platform::Prefs().SetInt("ambient_state", 2);
    AudioService& audio = Boot();
    LoadLevel(1);
    EXPECT_FALSE(audio.ambientAudioSource->IsPlaying());
    audio.SetAmbientState(true);
    EXPECT_TRUE(audio.ambientAudioSource->IsPlaying());
    audio.SetAmbientState(false);
    EXPECT_FALSE(audio.ambientAudioSource->IsPlaying());

    audio.SetSoundEffectsState(false);
    EXPECT_FALSE(audio.PlaySfx(SfxTypeID::ButtonClick));
    EXPECT_EQ(Platform::Prefs().GetInt("sound_effets_state", -1), 0);
}

} // namespace
} // namespace sawline::test
