#pragma once

#include "persistence/LongtermStore.h"

// Whether the player has ever opened a lootbox.
namespace sawline::LootboxPurchaseTracker {

inline constexpr auto LootboxPurchaseKey = "IsLootboxPurchased";

inline bool IsLootboxPurchased()
{
    return LongtermStore::GetBool(Module::Milestones, LootboxPurchaseKey, false);
}

inline void TrackLootboxPurchase()
{
    LongtermStore::SetBool(Module::Milestones, LootboxPurchaseKey, true);
}

} // namespace sawline::LootboxPurchaseTracker
