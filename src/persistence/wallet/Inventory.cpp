/*
 * Moves the wallet between memory and two places of storage. The overloads without a parameter
 * serve the long-term store, and those with a Cache carry the coins of the level. The whole-number
 * counters do not appear here because they save themselves.
 */
#include "persistence/wallet/Inventory.h"

#include "items/model/ItemController.h"
#include "persistence/cache/Cache.h"
#include "persistence/wallet/BlueprintsConfigsContainer.h"

namespace sawline {

namespace {

constexpr auto blueprintsKey = "BlueprintsCollection";
constexpr auto itemsKey = "ItemsCollection";

} // namespace

void Inventory::OnInitialize()
{
    nitroFuel.LoadFromSaves();
    // The fallback has a zero counter for each configured category.
    blueprints = LongtermStore::GetGeneric(Module::Inventory, blueprintsKey,
                                           BlueprintsSaveableData(Config<BlueprintsConfigsContainer>()));
    itemsDataWrapper = LongtermStore::GetGeneric(Module::Inventory, itemsKey, ItemDataWrapper());
    // Only the packed numbers are stored, so the item records must be rebuilt from them after
    // reading.
    itemsDataWrapper.DecompressData();
}

void Inventory::OnInitialize(const Cache* cache)
{
    // Without a cache the level starts with 0 coins.
    coins.SetValue(cache ? cache->inventory.coins : 0);
}

void Inventory::OnDeinitialize()
{
    nitroFuel.Save();
    LongtermStore::SetGeneric(Module::Inventory, blueprintsKey, blueprints);

    // A controller that has not made the saved items yet would write an empty list over them.
    if (const ItemController* items = ItemController::Instance.Get(); items && items->IsInitialized) {
        itemsDataWrapper.CompressData(*items);
        LongtermStore::SetGeneric(Module::Inventory, itemsKey, itemsDataWrapper);
    }
}

void Inventory::OnDeinitialize(Cache& cache)
{
    cache.inventory.coins = coins.Value();
}

} // namespace sawline
