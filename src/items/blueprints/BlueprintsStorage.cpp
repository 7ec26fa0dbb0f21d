/*
 * Reads and changes the blueprint counts in the shared inventory and raises an event after each
 * change. It keeps no counts of its own, so the inventory stays the one source for them.
 */
#include "items/blueprints/BlueprintsStorage.h"

#include "core/log/LogSystem.h"
#include "items/model/ItemFactory.h"
#include "persistence/wallet/Inventory.h"

#include <fmt/core.h>

namespace sawline {

int BlueprintsStorage::GetBlueprintCount(ItemType type) const
{
    return Inventory::Shared().blueprints.GetBlueprintCount(type);
}

bool BlueprintsStorage::BlueprintStorageIsEmpty() const
{
    // An entry with an amount of zero counts as none, so the amounts are tested and not the size
    // of the list.
    return std::ranges::none_of(Inventory::Shared().blueprints.blueprints,
                                [](const Blueprint& counter) { return counter.amount > 0; });
}

void BlueprintsStorage::IncreaseBlueprintsCount(ItemType type, int addAmount)
{
    BlueprintsSaveableData& counters = Inventory::Shared().blueprints;
    // Logged before the addition, so the entry shows the old amounts.
    LogSystem::Log(fmt::format("IncreaseBlueprintsCount saveableData {0}", counters.ToJson().Write()),
                   LogCategory::ItemSystem);
    counters.IncreaseBlueprintsAmount(type, addAmount);
    // Read back after the change, because listeners expect the new total and not the amount added.
    OnBlueprintsCountChanged.Raise(type, GetBlueprintCount(type));
}

void BlueprintsStorage::DecreaseBlueprintCount(ItemType type, int price)
{
    Inventory::Shared().blueprints.DecreaseBlueprintsAmount(type, price);
    OnBlueprintsCountChanged.Raise(type, GetBlueprintCount(type));
}

void BlueprintsStorage::OnFirstFrame()
{
    OnInitialized.Raise();
    IsInitialized = true;
    itemFactory->CreateBlueprintsViews(*blueprintsParent);
}

} // namespace sawline
