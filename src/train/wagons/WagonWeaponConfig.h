#pragma once

#include "engine/assets/Assets.h"
#include "engine/canvas/text/TextStyle.h"
#include "engine/math/Curve.h"

namespace sawline {

// One level of saw wagon.
struct WagonWeaponData {
    double damage = 1; // per hit
    Color color;
};
BOOST_DESCRIBE_STRUCT(WagonWeaponData, (), (damage, color))

struct WagonWeaponConfig {
    static constexpr auto file = "config/train/WagonWeaponConfig.json";

    std::vector<WagonWeaponData> levels;
    Curve scaleCurveAppearance = 0.5f; // of a wagon's model, which rests at 0.5, as it appears or is upgraded
    float sortingLift = 0;             // a wagon shows through what stands up to this much higher
    float numberSize = 1;
    TextLook numberLook;

    int LevelsCount() const { return static_cast<int>(levels.size()); }
    int ClampLevel(int level) const { return std::clamp(level, 1, LevelsCount()); }
    const WagonWeaponData& OfLevel(int level) const { return levels[ClampLevel(level) - 1]; }

    void Validate() const { Require(levels.size() >= 2 && levels.size() <= 24, "levels", "must be 2 to 24"); }
};
BOOST_DESCRIBE_STRUCT(WagonWeaponConfig, (), (levels, scaleCurveAppearance, sortingLift, numberSize, numberLook))

} // namespace sawline
