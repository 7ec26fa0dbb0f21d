#pragma once

#include <boost/describe/enum.hpp>

namespace sawline {

// The looks that attributes switch on. The crit and high-damage effects travel with a hit to the tile; the others
// show on the train.
enum class VisualizationType {
    None,
    CyanFireSmoke,
    CyanLocomotiveGlow,
    FireLocomotiveGlow,
    SawAura,
    LocomotiveGlowNoise,
    NitroVfx,
    HotSawMaterial,
    ResourceCritEffect,
    HighDamageEffects,
    SawAuraBlinkOnDestruction,
    NitroZoneVfx,
    WheelsFireTrail,
};
BOOST_DESCRIBE_ENUM(VisualizationType, None, CyanFireSmoke, CyanLocomotiveGlow, FireLocomotiveGlow, SawAura,
                    LocomotiveGlowNoise, NitroVfx, HotSawMaterial, ResourceCritEffect, HighDamageEffects,
                    SawAuraBlinkOnDestruction, NitroZoneVfx, WheelsFireTrail)

} // namespace sawline
