/*
 * Declares the fuel booster as a scene singleton built on the common booster life cycle.
 */
#pragma once

#include "engine/scene/Singleton.h"
#include "progression/boosters/BoosterExtended.h"

namespace sawline {

// Fills up the nitro's tank.
class NitroBooster : public SceneSingleton<NitroBooster, BoosterExtended> {
public:
    // One-shot, so it shows no countdown and needs no deactivation.
    NitroBooster() : SceneSingleton(Effect::OneShot) {}

    bool IsDisplayable() const override;

private:
    std::string AnalyticsEvent() const override;
    std::string RewardText() const override;
    void ActivateBooster() override;
};

} // namespace sawline
