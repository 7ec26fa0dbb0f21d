/*
 * Names the upgrades and lists them for loops. UpgradesController.cpp uses the values as indices
 * into a table, so a reordering must be made there too.
 */
#pragma once

#include "engine/assets/Describe.h"
#include <array>

namespace sawline {

// What coins buy during a level.
enum class UpgradeType { AddWagon, MergeWagons, IncreaseSpeed, IncreaseCapacity };
BOOST_DESCRIBE_ENUM(UpgradeType, AddWagon, MergeWagons, IncreaseSpeed, IncreaseCapacity)

inline constexpr std::array allUpgradeTypes{UpgradeType::AddWagon, UpgradeType::MergeWagons, UpgradeType::IncreaseSpeed,
                                            UpgradeType::IncreaseCapacity};

} // namespace sawline
