#pragma once

// What the player has done with items so far, kept across restarts.
namespace sawline::ItemsInteractionTracker {

bool IsItemWasWornAtLeastOneTime();
void SetItemWasWornAtLeastOneTime(bool value);
void TrackItemEquip();

// How many of the lootboxes' scripted items have been given.
int SpecialItemsCount();
void SetSpecialItemsCount(int count);
void IncreaseSpecialItemsCount();

} // namespace sawline::ItemsInteractionTracker
