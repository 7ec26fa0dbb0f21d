#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace sawline {

class BaseTrackUser;

// Rolls its object from side to side with the way that a rider travels.
class WaveringMotion : public Component {
public:
    Ref<BaseTrackUser> motionSender;
    Curve wavePattern;
    float waveLength = 5;
    float waveMagnitude = 9; // degrees

private:
    void OnCreate() override;
    void Waver(float moveDistance);

    float distanceTraveled = 0; // within the wave
};

// A child of the rider that rolls as the train's configuration says, to carry the rider's model.
SceneObject& BuildWaveringMount(BaseTrackUser& rider);

} // namespace sawline
