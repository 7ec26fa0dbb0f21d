/*
 * Keeps two saved milestones, a flag and a counter, behind plain functions, and skips the write
 * when a value would not change.
 */
#include "items/model/ItemsInteractionTracker.h"

#include "persistence/LongtermValue.h"

namespace sawline::ItemsInteractionTracker {

namespace {

// The names are the keys of the saved values, so renaming one cuts it off from what was stored
// before.
LongtermValue<bool> wasWorn{Module::Milestones, "IsItemWasWornAtLeastOneTime"};
LongtermValue<int> spawnedItemsCount{Module::Milestones, "SpawnedItemsCount"};

} // namespace

bool IsItemWasWornAtLeastOneTime()
{
    return wasWorn.Get();
}

void SetItemWasWornAtLeastOneTime(bool value)
{
    if (wasWorn.Get() != value)
        wasWorn.Set(value);
}

void TrackItemEquip()
{
    SetItemWasWornAtLeastOneTime(true);
}

int SpecialItemsCount()
{
    return spawnedItemsCount.Get();
}

void SetSpecialItemsCount(int count)
{
    if (spawnedItemsCount.Get() != count)
        spawnedItemsCount.Set(count);
}

// Goes through the setter, so the new count is stored at once.
void IncreaseSpecialItemsCount()
{
    SetSpecialItemsCount(SpecialItemsCount() + 1);
}

} // namespace sawline::ItemsInteractionTracker
