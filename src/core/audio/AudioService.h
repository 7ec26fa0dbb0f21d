#pragma once

#include "core/audio/AudioConfig.h"
#include "core/pools/GenericPool.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Singleton.h"

#include <map>
#include <optional>

namespace sawline {

using AudioSourcesPool = GenericPool<AudioSource>;

// Plays every sound of the game: the effects, and one ambient channel that carries the level's music, the inventory's
// music or the win jingle. The player can switch each of the two off.
class AudioService : public KeptSingleton<AudioService> {
public:
    explicit AudioService(const AudioConfig& audioConfig) : audioConfig(audioConfig) {}

    Ref<AudioSource> ambientAudioSource;
    Ref<AudioSource> sfxAudioSource;

    // False when effects are off, or this one has played too recently. Without an index any of its clips plays.
    bool PlaySfx(SfxTypeID type, std::optional<int> clipIndex = {});
    const SfxData& GetSfxData(SfxTypeID type) const;

    // The level's music goes on from where it gave way to one of the others.
    void PlayLevelAmbientSound(bool withFade);
    void PlayInventorySound();
    void PlayWinSound();

    // A new fade replaces a running one, whose completion is then not called.
    void FadeInAmbientSound(float volume, std::function<void()> completion = {});
    void FadeOutAmbientSound(std::function<void()> completion = {});

    // The player's switches, kept in the preferences.
    bool IsSoundEffectsEnabled() const;
    bool IsAmbientEnabled() const;
    void SetSoundEffectsState(bool isEnabled);
    void SetAmbientState(bool isEnabled);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoaded();

    AudioSource& SourceFor(const SfxData& effect, const AudioClip& clip);
    AudioSource& GetAudioSourceFromPool(const AudioClip& clip);

    const AudioClip& GetActiveLevelAmbientSound() const;
    void PlayAmbientSound(const AudioClip& clip, bool loop, bool withFade, float volume);
    void SwitchAmbientSound(const AudioClip& clip, bool loop);
    void FollowAmbientSwitch();
    Routine FadeAmbientSound(float target, std::function<void()> completion);

    const AudioConfig& audioConfig;
    std::map<SfxTypeID, SfxData> soundEffects;
    RoutineSlot fadeAnimation;
    std::optional<float> ambientSoundStopTime;
};

// Adds the service, its two sources and its pool to a system's object.
void BuildAudioService(SceneObject& system);

} // namespace sawline
