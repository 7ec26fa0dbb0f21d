#pragma once

#include "engine/assets/Assets.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"

namespace sawline {

struct TNTConfig {
    static constexpr auto file = "config/train/TNTConfig.json";

    // The throw.
    Vec3 launchPointOffset;    // from the locomotive
    Vec3 targetPositionOffset; // from the centre of the target cell
    float launchHeight = 1;
    float gravity = -1;
    int launchDistance = 2;  // cells from the track to the middle of the blast
    int explosionRadius = 1; // cells around that one

    // The bundle in flight.
    Vec3 rotation; // tens of degrees per second
    Curve scaleOverLifetime = 1;
    float blinkingSpeed = 1; // per second
    Color blinkColor;

    void Validate() const
    {
        Require(gravity < 0, "gravity", "must be below 0");
        Require(launchHeight > std::max(0.0f, targetPositionOffset.y - launchPointOffset.y), "launchHeight",
                "must take the throw above both of its ends");
    }
};
BOOST_DESCRIBE_STRUCT(TNTConfig, (),
                      (launchPointOffset, targetPositionOffset, launchHeight, gravity, launchDistance, explosionRadius,
                       rotation, scaleOverLifetime, blinkingSpeed, blinkColor))

} // namespace sawline
