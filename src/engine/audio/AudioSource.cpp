/*
 * Tracks a clip's progress on the game clock and treats the voice as something that may be
 * missing. The fields playing and position change in the same way with or without an output; when
 * there is a voice, it is told as well.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"

namespace sawline {

void AudioSource::Play(float from)
{
    Stop();
    if (!clip || !IsActiveAndEnabled())
        return;
    playing = clip;
    // A start past the end wraps round, so 7 s into a clip of 5 s begins at 2 s. A negative start
    // counts as 0.
    position = std::fmod(std::max(from, 0.0f), clip->length);
    if (AudioOutput* output = AudioOutput::Current())
        playback = output->Play({clip, volume, pitch, priority, loop, position});
}

void AudioSource::Stop()
{
    if (Voice* voice = FindVoice())
        voice->Release();
    playing = nullptr;
    position = 0;
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) const
{
    if (AudioOutput* output = AudioOutput::Current())
        output->Play({&shot, volume * volumeScale, pitch, priority});
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

void AudioSource::OnLateFrame()
{
    if (!playing)
        return;
    if (Voice* voice = FindVoice())
        voice->Adjust(volume, pitch, loop);

    position += Time::Delta() * pitch;
    if (loop) {
        // Keeps the overshoot, so 5.02 s in a clip of 5 s goes on at 0.02 s.
        position = std::fmod(position, playing->length);
    } else if (position >= playing->length) {
        // The voice may have begun late, and is left to finish.
        playing = nullptr;
        position = 0;
    }
}

void AudioSource::OnDisable()
{
    Stop();
}

Voice* AudioSource::FindVoice() const
{
    AudioOutput* output = AudioOutput::Current();
    return output ? output->Find(playback) : nullptr;
}

} // namespace sawline
