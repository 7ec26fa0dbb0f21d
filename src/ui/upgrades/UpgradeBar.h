#pragma once

#include "ui/upgrades/UpgradeButton.h"

namespace sawline {

struct Hud;

// The four upgrade buttons along the bottom of the HUD.
struct UpgradeBar {
    UpgradeButton& addWagon;
    UpgradeButton& mergeWagons;
    UpgradeButton& increaseSpeed;
    UpgradeButton& increaseCapacity;
};

UpgradeBar BuildUpgradeBar(const Hud& hud);

} // namespace sawline
