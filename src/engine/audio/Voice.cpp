/*
 * Drives one OpenAL source through the stages of a playback. Start only notes what to play;
 * Update, called once a frame, begins it when its buffer is ready, and later frees the source when
 * the sound has ended or a release has had time to ramp down.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/ClipBuffers.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace sawline {
namespace {

constexpr float maxVolume = 10;
constexpr int framesToRampDown = 15;

} // namespace

Voice::Voice()
{
    alGenSources(1, &source);
    // OpenAL caps the gain at 1 by default, which would cut off louder volumes.
    alSourcef(source, AL_MAX_GAIN, maxVolume);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice()
{
    alDeleteSources(1, &source);
}

void Voice::Start(const Playback& newPlayback, PlaybackId newId)
{
    // OpenAL refuses a new buffer on a source that is still playing, so it must stop before Begin.
    alSourceStop(source);
    playback = newPlayback;
    id = newId;
    stage = Stage::Waiting;
}

void Voice::Adjust(float volume, float pitch, bool loop)
{
    playback.volume = volume;
    playback.pitch = pitch;
    playback.loop = loop;
    alSourcef(source, AL_GAIN, std::clamp(volume, 0.0f, maxVolume));
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, loop);
}

void Voice::Release()
{
    alSourcef(source, AL_GAIN, 0);
    id = PlaybackId::None;
    stage = Stage::Released;
    framesReleased = 0;
}

void Voice::Update(ClipBuffers& buffers)
{
    // A buffer of 0 means that the clip is not ready, so the voice keeps waiting and asks again at
    // the next Update.
    if (stage == Stage::Waiting) {
        if (const unsigned buffer = buffers.Request(*playback.clip))
            Begin(buffer);
    } else if (stage == Stage::Playing ? HasEnded() : stage == Stage::Released && ++framesReleased > framesToRampDown) {
        alSourceStop(source);
        id = PlaybackId::None;
        stage = Stage::Free;
    }
}

std::tuple<bool, bool, int, std::uint64_t> Voice::Expendability() const
{
    // Inverting the id makes a smaller one rank higher. Loops get 0 instead, so among equals they
    // are the last to be taken.
    const std::uint64_t age = ~static_cast<std::uint64_t>(id);
    return {stage == Stage::Free, stage == Stage::Released, playback.priority, playback.loop ? 0 : age};
}

void Voice::Begin(unsigned buffer)
{
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    Adjust(playback.volume, playback.pitch, playback.loop);
    alSourcef(source, AL_SEC_OFFSET, playback.position);
    alSourcePlay(source);
    stage = Stage::Playing;
}

bool Voice::HasEnded() const
{
    // If the query fails, this value stays and the voice is freed.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

} // namespace sawline
