/*
 * Plays short effects and one ambient channel, and follows the player's two stored switches.
 * Effects come from a map that OnCreate fills from the configuration; each entry also carries its
 * last play time and climb count. An effect sounds on the shared source or on one borrowed from
 * the pool, depending on its pitch type and priority. A faded ambient change runs as a chain of
 * fade out, clip switch and fade in through a single fade slot. Loading a scene resets the
 * remembered music position and the play times, then starts that scene's music.
 */
#include "core/audio/AudioService.h"

#include "core/helpers/Delays.h"
#include "core/helpers/RandomPicks.h"
#include "core/motion/Progress.h"
#include "core/scenes/SceneLoader.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Platform.h"

namespace sawline {
namespace {

// Players' preferences are stored under these, the misspelling included.
constexpr std::string_view soundEffectsStateSaveKey = "sound_effets_state";
constexpr std::string_view ambientStateSaveKey = "ambient_state";

constexpr float fadeLength = 0.1f;
constexpr float fullVolume = 1;
constexpr float inventoryVolume = 0.07f;
constexpr float poolReturnMargin = 0.1f;

// A given index is clamped to the list: with 3 clips, 7 picks the last and -1 the first. The list
// must not be empty, which SfxData::Validate checks.
const AudioClip& PickClip(const SfxData& effect, std::optional<int> clipIndex)
{
    if (!clipIndex)
        return *GetRandomValue(effect.Sounds);
    return *effect.Sounds[std::clamp(*clipIndex, 0, static_cast<int>(effect.Sounds.size()) - 1)];
}

// Quick repeats climb step by step, and a pause starts again at the bottom. Gives the share of the way up.
float ClimbProgression(SfxData& effect)
{
    // LastPlayTime must still hold the previous play here, so PlaySfx updates it only after the
    // pitch is chosen.
    const bool isRepeat = Time::Now() <= effect.LastPlayTime + effect.ProgressionTimestamp;
    const int steps = effect.ProgressionMaxPlayCount;
    const int step = isRepeat ? std::min(effect.ProgressionCurrentPlayCount + 1, steps) : 1;
    effect.ProgressionCurrentPlayCount = step;
    // With 5 steps, quick repeats give 0, 0.25, 0.5, 0.75 and 1, then stay at 1. A single step
    // would divide by zero, so it stays at the bottom.
    return steps > 1 ? static_cast<float>(step - 1) / static_cast<float>(steps - 1) : 0;
}

float NextPitch(SfxData& effect)
{
    if (effect.PitchType == PitchTypeID::Default)
        return 1;
    const float share = effect.PitchType == PitchTypeID::Random ? Random::Value() : ClimbProgression(effect);
    // A range of 1 to 1.5 with a share of 0.5 gives a pitch of 1.25.
    return std::lerp(effect.PitchRange.x, effect.PitchRange.y, share);
}

AudioSource& BuildAudioSource(SceneObject& parent)
{
    return parent.AddChildWith<AudioSource>("AudioSource");
}

} // namespace

bool AudioService::PlaySfx(SfxTypeID type, std::optional<int> clipIndex)
{
    SfxData& effect = soundEffects.at(type);
    // A refused play leaves before any state changes, so it neither prolongs the delay nor
    // advances a progressive climb.
    if (!IsSoundEffectsEnabled() || Time::Now() < effect.LastPlayTime + effect.DelayBetweenPlayback)
        return false;

    const AudioClip& clip = PickClip(effect, clipIndex);
    AudioSource& source = SourceFor(effect, clip);
    source.pitch = NextPitch(effect);
    source.PlayOneShot(clip, effect.Volume);
    effect.LastPlayTime = Time::Now();
    return true;
}

const SfxData& AudioService::GetSfxData(SfxTypeID type) const
{
    return soundEffects.at(type);
}

void AudioService::PlayLevelAmbientSound(bool withFade)
{
    PlayAmbientSound(GetActiveLevelAmbientSound(), true, withFade, fullVolume);
}

void AudioService::PlayInventorySound()
{
    PlayAmbientSound(*audioConfig.InventorySound, true, true, inventoryVolume);
}

void AudioService::PlayWinSound()
{
    // The jingle borrows the clips of the ShowWinPanel effect but plays once on the ambient
    // channel, so it obeys the ambient switch and not the one for effects.
    PlayAmbientSound(PickClip(GetSfxData(SfxTypeID::ShowWinPanel), {}), false, true, fullVolume);
}

void AudioService::FadeInAmbientSound(float volume, std::function<void()> completion)
{
    fadeAnimation.Restart(*this, FadeAmbientSound(volume, std::move(completion)));
}

void AudioService::FadeOutAmbientSound(std::function<void()> completion)
{
    fadeAnimation.Restart(*this, FadeAmbientSound(0, std::move(completion)));
}

bool AudioService::IsSoundEffectsEnabled() const
{
    // A player who has never touched the switch has no stored value, and the default of 1 leaves
    // effects on.
    return Platform::Prefs().GetInt(soundEffectsStateSaveKey, 1) == 1;
}

bool AudioService::IsAmbientEnabled() const
{
    return Platform::Prefs().GetInt(ambientStateSaveKey, 1) == 1;
}

void AudioService::SetSoundEffectsState(bool isEnabled)
{
    Platform::Prefs().SetInt(soundEffectsStateSaveKey, isEnabled ? 1 : 0);
}

void AudioService::SetAmbientState(bool isEnabled)
{
    Platform::Prefs().SetInt(ambientStateSaveKey, isEnabled ? 1 : 0);
    // The channel has to be stopped or started at once. The effects switch needs no such step,
    // because PlaySfx reads the preference on every call.
    FollowAmbientSwitch();
}

void AudioService::OnCreate()
{
    for (const auto* effects : {&audioConfig.SoundEffects, &audioConfig.ItemsSoundEffects}) {
        // The map holds copies, because playing changes an effect's counters while the
        // configuration is const. Were a type listed twice, emplace would keep the first.
        for (const SfxData& effect : *effects)
            soundEffects.emplace(effect.Type, effect);
    }
}

void AudioService::OnEnable()
{
    SceneLoader::Instance->OnSceneLoaded.Subscribe(*this, &AudioService::OnSceneLoaded);
}

void AudioService::OnDisable()
{
    if (SceneLoader::Instance)
        SceneLoader::Instance->OnSceneLoaded.Unsubscribe(*this);
}

void AudioService::OnSceneLoaded()
{
    // The remembered position belongs to the previous scene's music. If the new scene uses the
    // clip already on the channel, SwitchAmbientSound records its position again and the music
    // carries on from there.
    ambientSoundStopTime.reset();
    FollowAmbientSwitch();
    PlayLevelAmbientSound(false);
    // Plays from the previous scene no longer enter the delay check. ProgressionCurrentPlayCount
    // is left as it is.
    for (auto& [type, effect] : soundEffects)
        effect.LastPlayTime = 0;
}

AudioSource& AudioService::SourceFor(const SfxData& effect, const AudioClip& clip)
{
    // Pitch and priority belong to the whole source, not to one clip on it. Only effects that need
    // neither changed may share this source; another pitch would also bend the clips still
    // sounding on it.
    if (effect.PitchType == PitchTypeID::Default && effect.Priority == sfxAudioSource->priority)
        return *sfxAudioSource;
    AudioSource& source = GetAudioSourceFromPool(clip);
    source.priority = effect.Priority;
    return source;
}

AudioSource& AudioService::GetAudioSourceFromPool(const AudioClip& clip)
{
    AudioSource& source = AudioSourcesPool::Instance()->Get();
    // A clip of 1.5 seconds gives its source back after 1.6. The source may be destroyed while the
    // delay runs, hence the Ref and its check.
    CallWithDelay(*this, clip.length + poolReturnMargin, [borrowed = Ref<AudioSource>(source)] {
        if (borrowed)
            AudioSourcesPool::Instance()->Add(*borrowed);
    });
    return source;
}

const AudioClip& AudioService::GetActiveLevelAmbientSound() const
{
    const auto buildIndex = static_cast<size_t>(SceneLoader::GetActiveScene());
    // Scenes beyond the list wrap around: with 3 clips, build index 4 plays clip 1.
    // AudioConfig::Validate rules out an empty list, which would mean a modulo by zero.
    return *audioConfig.AmbientSounds[buildIndex % audioConfig.AmbientSounds.size()];
}

void AudioService::PlayAmbientSound(const AudioClip& clip, bool loop, bool withFade, float volume)
{
    if (!withFade) {
        SwitchAmbientSound(clip, loop);
        return;
    }
    // The clip changes only once the old one is silent. The lambda keeps a reference to the clip,
    // which must therefore outlive the fade. Another faded request during the fade-out drops this
    // switch with it, so the later one wins.
    FadeOutAmbientSound([this, &clip, loop, volume] {
        SwitchAmbientSound(clip, loop);
        FadeInAmbientSound(volume);
    });
}

void AudioService::SwitchAmbientSound(const AudioClip& clip, bool loop)
{
    const AudioClip* levelMusic = &GetActiveLevelAmbientSound();
    // Only the level's music has its position remembered. Left at 42 seconds for the inventory, it
    // resumes at 42, while the other clips start from 0.
    if (ambientAudioSource->clip == levelMusic)
        ambientSoundStopTime = ambientAudioSource->Position();

    // The clip is set even while ambient sound is off, so that FollowAmbientSwitch has the right
    // one to start when the player turns it on.
    ambientAudioSource->clip = &clip;
    ambientAudioSource->loop = loop;
    if (IsAmbientEnabled())
        ambientAudioSource->Play(&clip == levelMusic ? ambientSoundStopTime.value_or(0) : 0);
}

void AudioService::FollowAmbientSwitch()
{
    if (!IsAmbientEnabled())
        ambientAudioSource->Stop();
    else if (!ambientAudioSource->IsPlaying())
        ambientAudioSource->Play();
}

Routine AudioService::FadeAmbientSound(float target, std::function<void()> completion)
{
    // Starting from the current volume lets a fade that replaces a half-finished one continue
    // without a jump.
    const float start = ambientAudioSource->volume;
    for (float progress : Steps(fadeLength)) {
        ambientAudioSource->volume = std::lerp(start, target, progress);
        co_await NextFrame();
    }
    // Comes last because the completion may restart the very slot that runs this routine, as
    // PlayAmbientSound's does.
    if (completion)
        completion();
}

void BuildAudioService(SceneObject& system)
{
    constexpr int warmUpSources = 16;
    AudioService& service = system.Add<AudioService>(Config<AudioConfig>());
    service.sfxAudioSource = system.AddChildWith<AudioSource>("Effects");
    service.ambientAudioSource = system.AddChildWith<AudioSource>("Ambient");
    // 0 is the most important priority, so no effect outranks the music.
    service.ambientAudioSource->priority = 0;
    system.AddChildWith<AudioSourcesPool>("AudioSourcesPool", BuildAudioSource, warmUpSources);
}

} // namespace sawline
