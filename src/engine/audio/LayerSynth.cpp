/*
 * Synthesises one note of one layer and mixes it into a mono signal. AddLayer works out the slow
 * values as a Controls once per control period, and for each sample runs the oscillator, the
 * crackle gate and the filter in that order. Phases are counted in turns from 0 to 1, and a phase
 * step is the part of a turn that one sample covers. The wave and the crackle draw from one seeded
 * generator, so the order of their draws is part of the sound.
 */
#include "engine/audio/LayerSynth.h"

#include "engine/audio/Samples.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace sawline {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
constexpr float sampleTime = 1.0f / sampleRate;
// Caps pitch and cutoff below half the sample rate, where the tangent in Filter::Tune would run
// off to infinity.
constexpr float highestFrequency = 0.4f * sampleRate;
constexpr size_t controlPeriod = 16; // samples between two updates of envelope, pitch and cutoff

// White noise of its own, so that synthesis leaves the game's generator alone.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : generator(seed) {}

    // From 0 to 1.
    float Next() { return static_cast<float>(generator()) / static_cast<float>(std::mt19937::max()); }

private:
    std::mt19937 generator;
};

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    // The resonance must not be 0. A higher one means less damping and a sharper peak at the
    // cutoff.
    Filter(FilterKind kind, float resonance) : kind(kind), damping(1 / resonance) {}

    // Has to come before the first Process: while the slope is 0, a low-pass or band-pass lets
    // nothing through.
    void Tune(float cutoff) { slope = std::tan(fullTurn / 2 * std::min(cutoff, highestFrequency) * sampleTime); }

    float Process(float input)
    {
        if (kind == FilterKind::None)
            return input;
        // Solves for this sample's high part directly, although it depends on the band and low
        // parts that are derived from it below. The two states then carry over to the next sample.
        const float high = (input - (damping + slope) * bandState - lowState) / (1 + slope * (damping + slope));
        const float band = bandState + slope * high;
        const float low = lowState + slope * band;
        bandState = band + slope * high;
        lowState = low + slope * band;
        // Multiplying by the damping holds the band-pass at a gain of 1 at its cutoff, whatever
        // the resonance.
        return kind == FilterKind::LowPass ? low : kind == FilterKind::BandPass ? band * damping : high;
    }

private:
    FilterKind kind;
    float damping;
    float slope = 0;
    float bandState = 0;
    float lowState = 0;
};

// Gates a signal with short bursts of random strength at random times, the first of them at once.
class Crackle {
public:
    explicit Crackle(float grainsPerSecond) : chance(grainsPerSecond * sampleTime) {}

    float Next(Noise& noise)
    {
        // At this rate a burst halves in about 115 samples.
        constexpr float fadePerSample = 0.994f;
        // Without grains the gate stays open and draws no random numbers.
        if (chance <= 0)
            return 1;
        level = noise.Next() < chance ? 0.4f + 0.6f * noise.Next() : level * fadePerSample;
        return level;
    }

private:
    float chance;
    float level = 1;
};

// A falling jump with its corner rounded over one sample on each side, which keeps it from aliasing.
float Sawtooth(float phase, float phaseStep)
{
    // Both corrections are 0 away from the jump. With a step of 0.1, phase 0.05 gives -0.9 + 0.25
    // = -0.65, and phase 0 gives -1 + 1 = 0, the middle of the jump.
    const float after = std::max(0.0f, 1 - phase / phaseStep);
    const float before = std::max(0.0f, 1 - (1 - phase) / phaseStep);
    return 2 * phase - 1 + after * after - before * before;
}

float Fraction(float value)
{
    return value - std::floor(value);
}

float Oscillate(Waveform wave, float phase, float phaseStep, Noise& noise)
{
    switch (wave) {
    case Waveform::Sine:
        return std::sin(fullTurn * phase);
    case Waveform::Triangle:
        // The shift by a quarter makes it start like the sine: 0 at phase 0, 1 at 0.25 and -1 at
        // 0.75.
        return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
    case Waveform::Square:
        // Two sawtooths half a turn apart differ by 1 in the first half and -1 in the second, and
        // both edges come out rounded.
        return Sawtooth(Fraction(phase + 0.5f), phaseStep) - Sawtooth(phase, phaseStep);
    case Waveform::Saw:
        return Sawtooth(phase, phaseStep);
    case Waveform::Noise:
        return 2 * noise.Next() - 1;
    }
    return 0;
}

// Begins and ends at exactly 0. The quarter-sine ramps let overlapping notes keep an even power.
float EnvelopeAt(const SoundLayer& layer, float time, float noteLength)
{
    const auto ramp = [](float share) { return std::sin(std::clamp(share, 0.0f, 1.0f) * fullTurn / 4); };
    const float rise = ramp(time / layer.attack);
    const float timeLeft = layer.DurationFor(noteLength) - time;
    if (layer.decay <= 0)
        return rise * ramp(timeLeft / layer.release);

    // The level falls to this share in each decay time: 0.063 after half of one, 0.004 after a
    // whole one. A power never reaches 0, so the last fifth of a decay time before the end is
    // faded out as well.
    constexpr float levelAtEnd = 0.004f;
    const float decayed = std::max(0.0f, time - layer.attack) / layer.decay;
    return rise * std::pow(levelAtEnd, decayed) * ramp(timeLeft / (0.2f * layer.decay));
}

// The slowly changing values of a layer at one moment.
struct Controls {
    Controls(const SoundLayer& layer, float frequency, float time, float noteLength)
    {
        const float sweep = std::min(1.0f, time / layer.sweepTime);
        const float wobble = std::sin(fullTurn * layer.wobbleRate * time);
        // The slide is the factor reached at the end of the sweep, so 0.5 ends an octave lower and
        // passes 0.71 halfway. Vibrato is in semitones to either side.
        const float pitch = layer.ratio * std::pow(layer.slide, sweep) * std::exp2(layer.vibrato * wobble / 12);
        // Tremolo only takes away: at 0.3 the level swings between all and 0.7 of the envelope.
        level = EnvelopeAt(layer, time, noteLength) * (1 - layer.tremolo * (1 - wobble) / 2);
        phaseStep = std::min(frequency * pitch, highestFrequency) * sampleTime;
        cutoff = layer.cutoff * std::pow(layer.cutoffSlide, sweep);
    }

    float level;
    float phaseStep;
    float cutoff;
};

} // namespace

void AddLayer(std::vector<float>& signal, const SoundLayer& layer, float frequency, float noteLength,
              std::uint32_t seed)
{
    // Controls would pull such a tone down to the cap and so to a wrong pitch, hence it is left
    // out and the signal does not grow. Noise ignores its phase and has no pitch to get wrong.
    if (layer.wave != Waveform::Noise && frequency * layer.ratio > highestFrequency)
        return;
    const size_t count = SampleCount(layer.DurationFor(noteLength));
    signal.resize(std::max(signal.size(), count));

    Noise noise(seed);
    Crackle crackle(layer.grains);
    Filter filter(layer.filter, layer.resonance);
    float phase = 0;
    float modulatorPhase = 0;
    Controls next(layer, frequency, 0, noteLength);
    for (size_t first = 0; first < count; first += controlPeriod) {
        const float nextTime = static_cast<float>(first + controlPeriod) * sampleTime;
        // The end of one period becomes the start of the next, so the level runs on without steps.
        // Pitch and cutoff keep their starting values for the whole period.
        const Controls now = std::exchange(next, Controls(layer, frequency, nextTime, noteLength));
        filter.Tune(now.cutoff);
        for (size_t index = first; index < std::min(first + controlPeriod, count); ++index) {
            const float level = std::lerp(now.level, next.level, static_cast<float>(index - first) / controlPeriod);
            // The depth is in radians, hence the division by a full turn below. Scaling it by the
            // level makes the modulation fade along with the note.
            const float bend = layer.fmDepth > 0 ? layer.fmDepth * level * std::sin(fullTurn * modulatorPhase) : 0;
            const float raw = Oscillate(layer.wave, Fraction(phase + bend / fullTurn), now.phaseStep, noise);
            signal[index] += layer.gain * level * filter.Process(raw * crackle.Next(noise));
            // Wrapping keeps the phase small, so that long notes do not lose precision.
            phase = Fraction(phase + now.phaseStep);
            modulatorPhase = Fraction(modulatorPhase + now.phaseStep * layer.fmRatio);
        }
    }
}

} // namespace sawline
