/*
 * Scales an outline in answer to its building's trigger events, which it follows only while
 * enabled. Both directions run through Blend in one routine slot, so a new event replaces the
 * animation in progress.
 */
#include "world/buildings/ResponsiveBorder.h"

#include "core/motion/Progress.h"
#include "world/buildings/BuildingBase.h"

namespace sawline {

ResponsiveBorder::ResponsiveBorder(BuildingBase& building)
    : config(Config<ResponsiveBorderConfig>()), building(building)
{
}

void ResponsiveBorder::OnEnable()
{
    building->OnTriggerEnter.Subscribe(*this, &ResponsiveBorder::Expand);
    building->OnTriggerExit.Subscribe(*this, &ResponsiveBorder::Shrink);
}

void ResponsiveBorder::OnDisable()
{
    // The building may be gone before its border, and then there is nothing to unsubscribe from.
    if (!building)
        return;
    building->OnTriggerEnter.Unsubscribe(*this);
    building->OnTriggerExit.Unsubscribe(*this);
}

void ResponsiveBorder::Expand()
{
    animation.RestartTask(*this, Blend(0, config.blendIn));
}

void ResponsiveBorder::Shrink()
{
    // Starts at the height where blendIn ends. If that is 0.2, blendOut must run from 0 to -0.2 to
    // return to the base scale.
    animation.RestartTask(*this, Blend(config.blendIn.Evaluate(1), config.blendOut));
}

Routine ResponsiveBorder::Blend(float start, const Curve& curve) const
{
    for (float progress : Steps(config.scaleDuration)) {
        // Computed from the base scale each time, so interrupted animations do not add up.
        GetTransform().SetLocalScale(baseScale + Vec3(1, 1, 0) * (start + curve.Evaluate(progress)));
        co_await NextFrame();
    }
}

} // namespace sawline
