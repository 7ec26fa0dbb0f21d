#pragma once

#include "engine/assets/Describe.h"
#include "engine/math/Color.h"

namespace sawline {

// The light that a camera sees its scene in. Shadows fall from what stands above the ground, which lies at y = 0.
struct Lighting {
    Vec3 sunDirection{-0.65f, 1, -0.35f}; // towards the sun, which has to be above the horizon
    Color sunColor = Color::FromHex(0x887038);
    Color skyColor = Color::FromHex(0x99aad6);    // lights what faces up, also in the shade
    Color bounceColor = Color::FromHex(0x9fa0b5); // lights what faces down
    float shadowStrength = 0.9f;                  // 0 saves the work of drawing shadows
    float shadowSoftness = 0.22f;                 // the width of a shadow's edge in world units
    float shadowDistance = 80;                    // from the camera
};
BOOST_DESCRIBE_STRUCT(Lighting, (),
                      (sunDirection, sunColor, skyColor, bounceColor, shadowStrength, shadowSoftness, shadowDistance))

} // namespace sawline
