/*
 * Saves building a particle for each drop by parking landed ones, inactive, in a list per loot
 * type. Get reactivates a parked one or builds another if the list is empty, so the pool grows
 * with demand; whoever takes a particle returns it through Add.
 */
#include "train/loot/LootParticlesPool.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Log.h"

namespace sawline {

void LootParticlesPool::OnFirstFrame()
{
    // A warm-up count of 3 parks 3 particles for each type that has a look.
    for (const LootData& data : LootDataProvider::GetAllBouncingParticlesData())
        for (int i = 0; data.HasPrefab() && i < Config<LootParticlesConfig>().warmUpItemsCount; ++i)
            Add(SpawnNewItem(data));
}

LootParticle* LootParticlesPool::Get(LootType type)
{
    if (auto& parked = allPools[type]; !parked.empty()) {
        LootParticle& particle = *parked.back();
        // Removes only the list's reference; the particle itself lives on in the scene.
        parked.pop_back();
        particle.Object().SetActive(true);
        return &particle;
    }
    if (LootDataProvider::HasData(type) && LootDataProvider::GetData(type).HasPrefab())
        return &SpawnNewItem(LootDataProvider::GetData(type));
    Log::Error(fmt::format("There are no vfx prefabs by type({0})", ToText(type)));
    return nullptr;
}

void LootParticlesPool::Add(LootParticle& particle)
{
    particle.Object().SetActive(false);
    allPools[particle.Type()].emplace_back(particle);
}

LootParticle& LootParticlesPool::SpawnNewItem(const LootData& data)
{
    return Instantiate([&]() -> LootParticle& { return BuildLootParticle(Object(), data); });
}

} // namespace sawline
