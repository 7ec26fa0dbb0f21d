#include "train/wagons/ConnectionScaling.h"

#include "core/motion/VTween.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "train/wagons/SawEffects.h"

namespace sawline {

namespace {

constexpr float scalingDuratioon = 0.2f;
constexpr float defaultScaleMagnitude = 1;
constexpr float maxScaleMagnitude = 1.5f;

} // namespace

void ConnectionScaling::OnFrame()
{
    const bool isBig = effects->IsBigSawEnabled();
    const float target = isBig ? maxScaleMagnitude : defaultScaleMagnitude;
    if (scaleMagnitude == target)
        return;

    // Either way it starts slowly. The two curves differ half-way, so a step is no larger than their steepest.
    const float start = isBig ? defaultScaleMagnitude : maxScaleMagnitude;
    const float eased = Lerp(start, target, VTween::InCubic(isBig ? upscaleProgress : 1 - upscaleProgress));
    const float maxStep = 3 * (maxScaleMagnitude - defaultScaleMagnitude) * Time::Delta() / scalingDuratioon;
    scaleMagnitude = MoveTowards(scaleMagnitude, eased, maxStep);
    GetTransform().SetLocalScale(scaleMagnitude);
    upscaleProgress = MoveTowards(upscaleProgress, isBig ? 1 : 0, Time::Delta() / scalingDuratioon);
}

} // namespace sawline
