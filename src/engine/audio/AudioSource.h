#pragma once

#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace sawline {

// Plays one clip of its own, and any number of one-shots over it. Whether and where the clip plays follows the game
// clock, so a silent game behaves like any other. Changes to the fields are heard from the end of the frame.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr; // a change takes effect with the next Play
    float volume = 1;
    float pitch = 1;
    int priority = 128; // 0 is the most important, 256 the least
    bool loop = false;
    bool playOnEnable = false;

    // Starts the clip, or starts it again, that many seconds in. Deactivating the source stops it.
    void Play(float from = 0);
    void Stop();
    bool IsPlaying() const { return playing != nullptr; }
    // Seconds into the clip; 0 when it does not play.
    float Position() const { return position; }

    // Takes the source's volume, pitch and priority as they are now, and plays to its end whatever happens to them.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1) const;

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    Voice* FindVoice() const;

    const AudioClip* playing = nullptr;
    float position = 0;
    PlaybackId playback = PlaybackId::None;
};

} // namespace sawline
