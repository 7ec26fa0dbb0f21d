#pragma once

#include "engine/assets/Describe.h"

#include <string>
#include <vector>

// What the synthesiser plays; docs/sounds.md explains every member. Times are seconds, frequencies hertz.
namespace sawline {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
BOOST_DESCRIBE_ENUM(Waveform, Sine, Triangle, Square, Saw, Noise)

enum class FilterKind { None, LowPass, BandPass, HighPass };
BOOST_DESCRIBE_ENUM(FilterKind, None, LowPass, BandPass, HighPass)

// One oscillator with its envelope and filter. An instrument is a few of them sounding together.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float ratio = 1; // to the note's frequency
    float gain = 1;

    float attack = 0.002f;
    float decay = 0; // until it has died away; 0 holds the note for its length
    float release = 0.08f;

    float sweepTime = 0.1f;
    float slide = 1; // the frequency is multiplied by this over sweepTime
    FilterKind filter = FilterKind::None;
    float cutoff = 1000;
    float cutoffSlide = 1; // and the cutoff by this
    float resonance = 0.7f;

    float fmRatio = 1;
    float fmDepth = 0; // radians; fades with the envelope
    float vibrato = 0; // semitones
    float tremolo = 0; // 0 to 1
    float wobbleRate = 5;
    float grains = 0; // per second: breaks the layer into random crackles

    float DurationFor(float noteLength) const { return decay > 0 ? attack + decay : noteLength + release; }
};
BOOST_DESCRIBE_STRUCT(SoundLayer, (),
                      (wave, ratio, gain, attack, decay, release, sweepTime, slide, filter, cutoff, cutoffSlide,
                       resonance, fmRatio, fmDepth, vibrato, tremolo, wobbleRate, grains))

// A line of notes for one instrument.
struct SoundTrack {
    std::string instrument; // its layers come before the track's own
    std::vector<SoundLayer> layers;
    std::vector<std::string> notes = {"A4"}; // played one after the other; see ReadNotes
    float step = 0.1f;
    float start = 0;
    float gain = 1;
    float pan = 0; // -1 left to 1 right
};
BOOST_DESCRIBE_STRUCT(SoundTrack, (), (instrument, layers, notes, step, start, gain, pan))

// An effect or a piece of music.
struct SoundRecipe {
    std::vector<SoundTrack> tracks;
    float loudness = -20; // decibels below full scale, of the loudest 50 ms
    float loop = 0;       // the length of a seamless loop that the tracks repeat to fill; 0 plays them once
    float reverb = 0;
    float reverbTime = 0.7f;
};
BOOST_DESCRIBE_STRUCT(SoundRecipe, (), (tracks, loudness, loop, reverb, reverbTime))

} // namespace sawline
