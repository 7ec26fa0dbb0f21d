#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace sawline {

class AudioSource;
class TrainMovementController;

struct TrainSoundsConfig {
    static constexpr auto file = "config/train/TrainSoundsConfig.json";

    float defaultLoopVolume = 1;
    float defaultLoopVolumeWithNitro = 1;
    float nitroLoopVolume = 1;
    float increasingVolumeSpeed = 1; // per second
    float descreasingVolumeSpeed = 1;
};
BOOST_DESCRIBE_STRUCT(TrainSoundsConfig, (),
                      (defaultLoopVolume, defaultLoopVolumeWithNitro, nitroLoopVolume, increasingVolumeSpeed,
                       descreasingVolumeSpeed))

// Fades the engine's and the nitro's loops with the throttle, and lets off steam when it closes.
class TrainSoundEffectsController : public Component {
public:
    Ref<TrainMovementController> trainMovementController;
    Ref<AudioSource> defaultLoop;
    Ref<AudioSource> nitroLoop;

    bool isNitroActive = false;

private:
    void OnFrame() override;

    bool isAcceleratingLastFrame = false;
};

TrainSoundEffectsController& BuildTrainSounds(SceneObject& parent, TrainMovementController& movement);

} // namespace sawline
