/*
 * Checks sound from the note text up to the mixed samples. A loopback output lets the tests pull
 * the mix themselves and measure its pitch and level, while a source without an output is followed
 * through its position alone. The recipes of the shipped clips are rendered directly and searched
 * for spikes, a constant offset and clicks at their ends. Effects and music share these checks but
 * sit in separate suites, split by the length of the loop.
 */
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Notes.h"
#include "engine/audio/Synthesiser.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

// A steady 440 Hz at a level of 0.1.
const AudioClip tone{"Tone", {.tracks = {{.layers = {{}}, .step = 2}}, .loudness = -20}, 2};

// Counts how often the left channel rises through zero, once per period. A quarter of a second at
// 440 Hz holds 110 rises, so miscounting one shifts the result by 4 Hz, just inside the tolerance
// of 5 that the tests allow.
float FrequencyOf(const Samples& samples)
{
    int rises = 0;
    for (size_t index = 1; index < samples.size(); ++index)
        rises += samples[index - 1].x < 0 && samples[index].x >= 0;
    return static_cast<float>(rises) * sampleRate / static_cast<float>(samples.size());
}

// What is heard once the mixer has followed the changes of a frame.
Samples Listen(AudioOutput& output)
{
    // The frame hands the changed source settings to the output. The next tenth of a second is
    // mixed and thrown away, as it may still hold the change from the old values to the new.
    RunFrames();
    output.Mix(0.1f);
    return output.Mix(0.25f);
}

TEST(Audio, PitchAndVolumeReachTheMix)
{
    const auto output = AudioOutput::OpenLoopback();
    auto& source = Spawn<AudioSource>();
    source.clip = &tone;
    source.Play();
    const Samples plain = Listen(*output);
    EXPECT_NEAR(FrequencyOf(plain), 440, 5);
    EXPECT_NEAR(AverageLevel(plain), 0.1, 0.005);

    source.pitch = 1.5f;
    source.volume = 0.5f;
    const Samples changed = Listen(*output);
    EXPECT_NEAR(FrequencyOf(changed), 660, 5);
    EXPECT_NEAR(AverageLevel(changed), 0.05, 0.003);

    source.Object().SetActive(false);
    EXPECT_EQ(Peak(Listen(*output)), 0);

    // The object is still inactive, yet a one-shot is heard. Its scale of 6 multiplies the
    // source's volume of 0.5 and the tone's level of 0.1, which gives 0.3.
    source.PlayOneShot(tone, 6);
    EXPECT_NEAR(AverageLevel(Listen(*output)), 0.3, 0.015);
}

TEST(Audio, AFloodOfEffectsCannotSilenceTheMusic)
{
    const auto output = AudioOutput::OpenLoopback();
    const PlaybackId music = output->Play({.clip = &tone, .loop = true});
    const PlaybackId firstEffect = output->Play({.clip = &tone});
    PlaybackId lastEffect = PlaybackId::None;
    for (int count = 0; count < 100; ++count)
        lastEffect = output->Play({.clip = &tone});

    // The music is older than the first effect and still survives it, so age alone must not decide
    // which playback gives way.
    EXPECT_TRUE(output->Find(music));
    EXPECT_FALSE(output->Find(firstEffect));
    EXPECT_TRUE(output->Find(lastEffect));
    // A higher number means less important: with the voices taken, this request is turned away and
    // displaces nothing.
    EXPECT_EQ(output->Play({.clip = &tone, .priority = 200}), PlaybackId::None);
}

TEST(Audio, ASilentSourceFollowsTheGameClock)
{
    auto& source = Spawn<AudioSource>();
    source.clip = &tone;
    source.pitch = 2;
    source.loop = true;
    // The argument is a start position within the clip. One second at pitch 2 moves it from 0.5 to
    // 2.5, which wraps to 0.5 in the clip of 2 seconds.
    source.Play(0.5f);
    RunSeconds(1);
    EXPECT_NEAR(source.Position(), 0.5, 0.01);

    source.loop = false;
    // Without the loop, 0.7 seconds lead to 1.9, just before the end, and another 0.1 passes it.
    RunSeconds(0.7);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Notes, HoldChordsRestAndRepeatToFillTheLoop)
{
    const auto isNote = [](float frequency, float start, float length) {
        return testing::FieldsAre(testing::FloatNear(frequency, 0.01f), start, length);
    };
    // A plus joins a chord, a dash holds it for one more step, a dot rests and the bar line takes
    // no time. The two texts form one run of four steps, 2 seconds long, which is played twice to
    // fill 4.
    EXPECT_THAT(ReadNotes({.notes = {"A3+C#4 - |", ". Bb4"}, .step = 0.5f}, 4),
                testing::ElementsAre(isNote(220, 0, 1), isNote(277.18f, 0, 1), isNote(466.16f, 1.5f, 0.5f),
                                     isNote(220, 2, 1), isNote(277.18f, 2, 1), isNote(466.16f, 3.5f, 0.5f)));
    // "C4 D4 E4" is well formed, but its 3 seconds do not fit a whole number of times into 4.
    for (const char* broken : {"H4", "C", "C#", "Cx4", "C4++E4", "C4 D4 E4", ""})
        EXPECT_THROW(ReadNotes({.notes = {broken}, .step = 1}, 4), std::invalid_argument) << broken;
}

void ExpectClean(const AudioClip& clip)
{
    SCOPED_TRACE(clip.name);
    const Samples samples = Synthesiser::Render(clip.recipe);
    // Loudness is in decibels, so -20 stands for a level of 0.1.
    const float level = std::pow(10.0f, clip.recipe.loudness / 20);
    EXPECT_EQ(samples.size(), SampleCount(clip.length));
    EXPECT_GT(Peak(samples), level);
    EXPECT_LT(Peak(samples), 10 * level) << "a spike";

    double offset = 0;
    float steepestAtEnd = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        offset += samples[index].x / static_cast<double>(samples.size());
        // Keeps the steepest step between neighbours among the last 200 samples. The jump from the
        // last sample back to the first may exceed it by half at most, so a loud but smooth wave
        // passes and a break in it does not.
        if (index + 200 > samples.size())
            steepestAtEnd = std::max(steepestAtEnd, std::abs(samples[index].x - samples[index - 1].x));
    }
    EXPECT_NEAR(offset, 0, level / 200);
    if (clip.recipe.loop > 0)
        EXPECT_LE(std::abs(samples.front().x - samples.back().x), 1.5f * steepestAtEnd) << "a click at the seam";
    else
        EXPECT_LT(Peak({samples.front(), samples.back()}), level / 1000) << "a click at an end";
}

bool IsMusic(const AudioClip& clip)
{
    return clip.recipe.loop >= 30;
}

TEST(Sounds, EffectsNeitherClipNorClick)
{
    for (const AudioClip& clip : AudioClip::All()) {
        if (IsMusic(clip))
            continue;
        ExpectClean(clip);
        // A sample beyond 1 would be cut off at the output.
        EXPECT_LT(Peak(Synthesiser::Render(clip.recipe)), 1) << clip.name;
    }
}

TEST(LongSounds, MusicLoopsWithoutASeam)
{
    for (const AudioClip& clip : AudioClip::All()) {
        if (IsMusic(clip))
            ExpectClean(clip);
    }
}

} // namespace
} // namespace sawline::test
