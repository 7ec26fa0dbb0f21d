#pragma once

#include "engine/math/OrderedMap.h"
#include "train/loot/LootQuantityData.h"
#include "world/tiles/ResourceTypeID.h"

#include <span>

namespace sawline {

// What a roll gave. Every quantity is above 0.
using Loot = OrderedMap<LootType, int>;

namespace LootHelpers {

// True for loot that has to be rolled again.
using RerollCondition = std::function<bool(const Loot&)>;

// Rolls each line of the table. With a condition it rolls for as long as that holds, asking it first about no loot at
// all; a table that never satisfies it gives its last roll.
Loot CalculateLoot(std::span<const LootQuantityData> lootData, int progressionIndex = 0,
                   const RerollCondition& predicate = {});

// How many tiles of that kind have been destroyed in this level.
int GetResourceProgressionIndex(ResourceTypeID type);

// For a table's Validate.
void RequireOneLinePerType(std::span<const LootQuantityData> lootData, std::string_view member);

} // namespace LootHelpers

} // namespace sawline
