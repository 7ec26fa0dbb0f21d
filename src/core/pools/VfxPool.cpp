/*
 * Keeps a queue of parked effects for each kind. Get draws from the front and builds a new effect
 * from the config when the queue is empty; Add puts one at the back. Warm-up goes through Add as
 * well.
 */
#include "core/pools/VfxPool.h"

namespace sawline {

void VfxPoolConfig::Validate() const
{
    // Each entry counts itself, so 1 means unique. Get reads just the first entry of a kind.
    for (const PoolableVfxData& data : PoolableVfxDatas)
        Require(std::ranges::count(PoolableVfxDatas, data.Type, &PoolableVfxData::Type) == 1, "PoolableVfxDatas",
                ToText(data.Type) + " is listed twice");
}

PoolableVfx* VfxPool::Get(VfxType type)
{
    if (auto& parked = allPools[type]; !parked.empty()) {
        PoolableVfx& item = *parked.front();
        parked.pop_front();
        item.OnExitPool();
        return &item;
    }

    const auto data = std::ranges::find(config.PoolableVfxDatas, type, &PoolableVfxData::Type);
    // A new effect was never parked, so it is handed out without OnExitPool.
    if (data != config.PoolableVfxDatas.end())
        return &SpawnNewItem(*data);
    Log::Error(fmt::format("There are no vfx prefabs by type({0})", ToText(type)));
    return nullptr;
}

void VfxPool::Add(VfxType type, PoolableVfx& item)
{
    // Parking an effect twice would queue it twice, and two callers could then draw the same one.
    if (item.IsInPool)
        return;
    // First, since deactivating the effect brings it here again.
    item.OnEnterPool();
    item.Object().SetActive(false);
    item.Object().SetParent(Object());
    allPools[type].emplace_back(item);
}

void VfxPool::WarmUp()
{
    for (const PoolableVfxData& data : config.PoolableVfxDatas)
        for (int i = 0; i < data.WarmUpItemsCount; ++i)
            Add(data.Type, SpawnNewItem(data));
}

// Inactive, so that its first burst does not go off before it has been placed.
PoolableVfx& VfxPool::SpawnNewItem(const PoolableVfxData& data)
{
    return Instantiate([&]() -> PoolableVfx& {
        ParticleSystem& vfx = BuildParticles(Object(), "pooled/" + ToText(data.Type));
        vfx.Object().SetActive(false);
        return vfx.Object().Add<PoolableVfx>(vfx, data.Type, data.EmissionType);
    });
}

} // namespace sawline
