#include "train/loot/LootParticlePreset.h"

#include "engine/scene/Time.h"

namespace sawline {

// Loot that never comes to rest is never credited.
void LootParticlePreset::Validate() const
{
    Require(std::max(externalForcesMin.y, externalForcesMax.y) < 0, "externalForcesMax", "must pull downwards");
    Require(bounciness >= 0 && bounciness < 1, "bounciness", "must be at least 0 and below 1");
    Require(simulationSpeed > 0, "simulationSpeed", "must be above 0");

    // Long frames feed each bounce with up to two frames of the force, and so keep it at this speed.
    const float force = glm::length(glm::max(glm::abs(externalForcesMin), glm::abs(externalForcesMax)));
    const float steadySpeed = 2 * force * Time::maxDelta * simulationSpeed * bounciness / (1 - bounciness);
    Require(criticalVelocityMagnitude > steadySpeed, "criticalVelocityMagnitude",
            "must be above what one long frame can bounce back");
}

} // namespace sawline
