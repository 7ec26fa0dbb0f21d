/*
 * Keeps two looping sounds in step with the train. On each frame the throttle and the nitro flag
 * choose a target volume for both loops, and the volumes move there gradually; with sound effects
 * switched off, both are cut at once instead. The builder creates the component and sets its
 * movement controller and loops, which the frame update uses without a check.
 */
#include "train/movement/TrainSoundEffectsController.h"

#include "core/audio/AudioService.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "train/movement/TrainMovementController.h"

namespace sawline {

namespace {

void FadeTowards(AudioSource& loop, float target)
{
    const auto& config = Config<TrainSoundsConfig>();
    // Rising and falling have rates of their own, in volume per second: from 0.2 towards 1 at a
    // rate of 2, a frame of 0.1 seconds gives 0.4.
    const float rate = target > loop.volume ? config.increasingVolumeSpeed : config.descreasingVolumeSpeed;
    loop.volume = MoveTowards(loop.volume, target, rate * Time::Delta());
    // Restarts a loop that was stopped while sound effects were off, even if its target is 0.
    if (!loop.IsPlaying())
        loop.Play();
}

void Silence(AudioSource& loop)
{
    // Zeroed as well as stopped, so that the loop fades in from nothing when sound effects return.
    loop.volume = 0;
    if (loop.IsPlaying())
        loop.Stop();
}

AudioSource& BuildLoop(SceneObject& parent, const std::string& clipName)
{
    auto& source = parent.AddChildWith<AudioSource>(clipName);
    source.clip = &AudioClip::Named(clipName);
    source.loop = true;
    source.volume = 0;
    source.priority = 0;
    return source;
}

} // namespace

void TrainSoundEffectsController::OnFrame()
{
    AudioService& audio = *AudioService::Instance;
    if (!audio.IsSoundEffectsEnabled()) {
        Silence(*defaultLoop);
        Silence(*nitroLoop);
        return;
    }

    const auto& config = Config<TrainSoundsConfig>();
    const bool isAccelerating = trainMovementController->IsAccelerating();
    const float engineVolume = isAccelerating ? config.defaultLoopVolume : 0;
    // Nitro overrides the throttle here: the engine loop takes its nitro volume whether or not the
    // train accelerates.
    FadeTowards(*defaultLoop, isNitroActive ? config.defaultLoopVolumeWithNitro : engineVolume);
    FadeTowards(*nitroLoop, isNitroActive ? config.nitroLoopVolume : 0);

    // The exchange stores the new state and yields the old one. It has to stand first in the
    // condition, or the state would not be stored on frames where the throttle is open.
    if (std::exchange(isAcceleratingLastFrame, isAccelerating) && !isAccelerating)
        audio.PlaySfx(SfxTypeID::TrainStop);
}

TrainSoundEffectsController& BuildTrainSounds(SceneObject& parent, TrainMovementController& movement)
{
    auto& sounds = parent.AddChildWith<TrainSoundEffectsController>("TrainSounds");
    sounds.trainMovementController = movement;
    sounds.defaultLoop = BuildLoop(sounds.Object(), "TrainLoop");
    sounds.nitroLoop = BuildLoop(sounds.Object(), "NitroLoop");
    return sounds;
}

} // namespace sawline
