/*
 * Rolls a mount below the rider by the distance travelled, so the model sways while the rider
 * itself keeps its pose. BuildWaveringMount must set motionSender before OnCreate runs, which
 * subscribes through it.
 */
#include "train/riders/WaveringMotion.h"

#include "engine/math/Math.h"
#include "train/TrainConfig.h"
#include "train/riders/BaseTrackUser.h"

namespace sawline {

void WaveringMotion::OnCreate()
{
    motionSender->OnMotionApplied.Subscribe(*this, &WaveringMotion::Waver);
}

void WaveringMotion::Waver(float moveDistance)
{
    // Wraps within one wave: at a length of 5, 4.5 plus 1 becomes 0.5, and the pattern is read at
    // 0.1.
    distanceTraveled = Repeat(distanceTraveled + moveDistance, waveLength);
    const float roll = waveMagnitude * wavePattern.Evaluate(distanceTraveled / waveLength);
    GetTransform().SetLocalRotation(AngleAxis(roll, Axis::forward));
}

SceneObject& BuildWaveringMount(BaseTrackUser& rider)
{
    const auto& config = Config<TrainConfig>();
    auto& wavering = rider.Object().AddChildWith<WaveringMotion>("Mount");
    wavering.motionSender = rider;
    wavering.wavePattern = config.wavePattern;
    wavering.waveLength = config.waveLength;
    wavering.waveMagnitude = config.waveMagnitude;
    return wavering.Object();
}

} // namespace sawline
