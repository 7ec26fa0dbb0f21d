#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipBuffers.h"
#include "engine/audio/Voice.h"

#include <array>
#include <memory>

namespace sawline {

// Where sound comes out, through a fixed number of voices. There is at most one; without it the game is silent and
// nothing is synthesised. Game code plays through an AudioSource.
class AudioOutput {
public:
    // Null when the machine has no sound device.
    static std::unique_ptr<AudioOutput> OpenSpeakers();
    // Plays into memory, as far as Mix is called.
    static std::unique_ptr<AudioOutput> OpenLoopback();
    static AudioOutput* Current() { return current; }

    explicit AudioOutput(std::unique_ptr<AudioDevice> device);
    ~AudioOutput();

    // None when all voices have more important things to play.
    PlaybackId Play(const Playback& playback);
    // Null once the playback has ended or lost its voice.
    Voice* Find(PlaybackId id);

    // For the application.
    void Update();
    void SetPaused(bool isPaused);

    // The loopback's next seconds, once all that plays has been synthesised.
    Samples Mix(float seconds);

private:
    static inline AudioOutput* current = nullptr;

    std::unique_ptr<AudioDevice> device;
    ClipBuffers buffers;
    std::array<Voice, 40> voices;
    std::uint64_t playbackCount = 0;
};

} // namespace sawline
