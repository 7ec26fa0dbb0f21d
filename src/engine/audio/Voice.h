#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace sawline {

class ClipBuffers;

// What a voice is asked to play.
struct Playback {
    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    int priority = 128; // when voices run out, a lower number takes over from a higher one
    bool loop = false;
    float position = 0; // seconds into the clip
};

// Names one playback of a voice, so that its owner cannot disturb a later one.
enum class PlaybackId : std::uint64_t { None };

// One channel of the mixer.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    ~Voice();

    // It sounds from the first Update at which the clip has been synthesised.
    void Start(const Playback& newPlayback, PlaybackId newId);
    void Adjust(float volume, float pitch, bool loop);
    // Lets the mixer ramp the volume down first, as a sudden stop would click.
    void Release();
    void Update(ClipBuffers& buffers);

    PlaybackId Id() const { return id; }
    bool IsWaiting() const { return stage == Stage::Waiting; }
    int Priority() const { return playback.priority; }
    bool IsSpare() const { return stage == Stage::Free || stage == Stage::Released; }
    // The highest is the first to be taken for a new sound: a free one, a released one, the least important, the
    // oldest.
    std::tuple<bool, bool, int, std::uint64_t> Expendability() const;

private:
    enum class Stage { Free, Waiting, Playing, Released };

    void Begin(unsigned buffer);
    bool HasEnded() const;

    unsigned source = 0;
    Stage stage = Stage::Free;
    Playback playback;
    PlaybackId id = PlaybackId::None;
    int framesReleased = 0;
};

} // namespace sawline
