#include "persistence/wallet/Inventory.h"

#include "persistence/cache/Cache.h"
#include "persistence/wallet/BlueprintsConfigsContainer.h"

namespace sawline {

namespace {

constexpr auto blueprintsKey = "BlueprintsCollection";

} // namespace

void Inventory::OnInitialize()
{
    nitroFuel.LoadFromSaves();
    blueprints = LongtermStore::GetGeneric(Module::Inventory, blueprintsKey,
                                           BlueprintsSaveableData(Config<BlueprintsConfigsContainer>()));
}

void Inventory::OnInitialize(const Cache* cache)
{
    coins.SetValue(cache ? cache->inventory.coins : 0);
}

void Inventory::OnDeinitialize()
{
    nitroFuel.Save();
    LongtermStore::SetGeneric(Module::Inventory, blueprintsKey, blueprints);
}

void Inventory::OnDeinitialize(Cache& cache)
{
    cache.inventory.coins = coins.Value();
}

} // namespace sawline
