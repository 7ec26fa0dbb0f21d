/*
 * Renders a recipe to stereo samples. RingingTime checks every track and finds how long the mix
 * must be, AddTrack adds the notes to it, and reverb, rumble filter and fade-out follow. A loop is
 * then folded onto itself, and the loudness is set last, because each earlier step changes the
 * level.
 */
#include "engine/audio/Synthesiser.h"

#include "engine/audio/LayerSynth.h"
#include "engine/audio/Notes.h"
#include "engine/audio/Reverb.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace sawline::Synthesiser {
namespace {

constexpr float loudnessWindow = 0.05f;
constexpr float fadeOutTime = 0.01f;
constexpr float audibleShareOfReverb = 0.5f;

void Check(const SoundTrack& track)
{
    if (track.layers.empty() || track.step <= 0 || track.start < 0 || std::abs(track.pan) > 1)
        throw std::invalid_argument("a track needs layers, a step above 0, a start from 0 and a pan within 1");
    // Gain, decay and the modulation members are left out, as 0 has a meaning for them.
    for (const SoundLayer& layer : track.layers) {
        if (std::min({layer.ratio, layer.attack, layer.release, layer.sweepTime, layer.slide, layer.cutoff,
                      layer.cutoffSlide, layer.resonance}) <= 0)
            throw std::invalid_argument("a layer's ratio, times, slides, cutoff and resonance must be above 0");
    }
}

// Until the last note and its reverberation have died.
float RingingTime(const SoundRecipe& recipe)
{
    float end = 0;
    for (const SoundTrack& track : recipe.tracks) {
        Check(track);
        for (const Note& note : ReadNotes(track, recipe.loop)) {
            for (const SoundLayer& layer : track.layers)
                end = std::max(end, note.start + layer.DurationFor(note.length));
        }
    }
    // The end stays at 0 when there are no tracks or no notes, so an empty recipe is refused here.
    if (end <= 0 || recipe.reverbTime <= 0)
        throw std::invalid_argument("a sound needs a note and a reverbTime above 0");
    return end + fadeOutTime + (recipe.reverb > 0 ? audibleShareOfReverb * recipe.reverbTime : 0);
}

std::vector<float> RenderNote(const SoundTrack& track, const Note& note)
{
    std::vector<float> signal;
    // The seed follows from the pitch, so a note sounds the same at each rendering, while its
    // layers get different seeds: at 440 Hz they are 44000, 44001 and so on.
    auto seed = static_cast<std::uint32_t>(note.frequency * 100);
    for (const SoundLayer& layer : track.layers)
        AddLayer(signal, layer, note.frequency, note.length, seed++);
    return signal;
}

void AddTrack(Samples& mix, const SoundTrack& track, float loop)
{
    // The squares of both gains add up to 2 at any pan, which keeps the power constant: the centre
    // gives 1 and 1, far right gives 0 and 1.41.
    const glm::vec2 gain = track.gain * glm::vec2(std::sqrt(1 - track.pan), std::sqrt(1 + track.pan));
    // Music plays the same few notes over and over.
    std::map<std::pair<float, float>, std::vector<float>> rendered;
    for (const Note& note : ReadNotes(track, loop)) {
        // A new entry starts out empty, which marks a note that has yet to be rendered.
        std::vector<float>& signal = rendered[{note.frequency, note.length}];
        if (signal.empty())
            signal = RenderNote(track, note);
        const size_t first = SampleCount(note.start);
        for (size_t index = 0; index < signal.size() && first + index < mix.size(); ++index)
            mix[first + index] += gain * signal[index];
    }
}

// A high-pass at about 30 Hz, which also takes out any constant offset.
void RemoveRumble(Samples& samples)
{
    constexpr float rate = 0.004f;
    constexpr float clearOfDenormals = 1e-15f;
    glm::vec2 rumble(0);
    for (glm::vec2& sample : samples) {
        // `rumble` follows the slow part of the signal, and what remains after subtracting it is
        // the sound.
        rumble += rate * (sample - rumble) + clearOfDenormals;
        sample -= rumble;
    }
}

void FadeOut(Samples& samples)
{
    const size_t count = std::min(SampleCount(fadeOutTime), samples.size());
    // The last sample becomes 0. With 441 samples to fade, the one farthest from the end keeps
    // 440/441 of its level.
    for (size_t fromEnd = 0; fromEnd < count; ++fromEnd)
        samples[samples.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(count);
}

// What rings on past the loop's end is heard at its beginning, so there is no seam.
void WrapAround(Samples& samples, size_t loopCount)
{
    // With a loop of 88200 samples, sample 90000 is added to sample 1800. A tail longer than the
    // loop wraps several times. The targets all lie before loopCount, so the part still to be read
    // does not change.
    for (size_t index = loopCount; index < samples.size(); ++index)
        samples[index % loopCount] += samples[index];
    samples.resize(loopCount, glm::vec2(0));
}

void SetLoudness(Samples& samples, float decibels)
{
    const float level = LoudestLevel(samples, SampleCount(loudnessWindow));
    if (level <= 0)
        return;
    // For -20 dB the target is 0.1, so a measured level of 0.25 gives a gain of 0.4. Silence
    // returned above, as it would divide by 0.
    const float gain = std::pow(10.0f, decibels / 20) / level;
    for (glm::vec2& sample : samples)
        sample *= gain;
}

} // namespace

float LengthOf(const SoundRecipe& recipe)
{
    // Worked out even for a loop, whose length is already known, because this is what throws for a
    // bad recipe.
    const float ringingTime = RingingTime(recipe);
    return recipe.loop > 0 ? recipe.loop : ringingTime;
}

Samples Render(const SoundRecipe& recipe)
{
    Samples mix(SampleCount(RingingTime(recipe)), glm::vec2(0));
    for (const SoundTrack& track : recipe.tracks)
        AddTrack(mix, track, recipe.loop);
    if (recipe.reverb > 0)
        AddReverb(mix, recipe.reverb, recipe.reverbTime);
    RemoveRumble(mix);
    // This comes after the rumble filter, which would otherwise leave a remainder at the end, and
    // before wrapping, so that the tail fades out inside the loop without a click.
    FadeOut(mix);
    if (recipe.loop > 0)
        WrapAround(mix, SampleCount(recipe.loop));
    SetLoudness(mix, recipe.loudness);
    return mix;
}

} // namespace sawline::Synthesiser
