/*
 * Rolls the loot of a box and hands it to the particle emitter as counts per type, with a worth
 * for each particle. Blueprints take a second path: their item types are drawn into a queue before
 * the emission, and GetNextLoot takes them from it one by one. The dropper passes itself along as
 * the provider, and each new drop replaces the previous draw.
 */
#include "train/loot/InWorldLootDropper.h"

#include "progression/stats/StatModifiersProvider.h"
#include "train/loot/LootParticlesEmitter.h"
#include "world/grid/GridGeneric.h"
#include "world/tiles/IResourceTileVisual.h"
#include "world/tiles/ResourceTile.h"

namespace sawline {

void InWorldLootDropper::DropLoot(const ResourceTile& tile, const LootHelpers::RerollCondition& predicate)
{
    // A tile without a loot option drops nothing.
    const LootOption* option = tile.TryGetAdditionalOption<LootOption>();
    if (!option)
        return;
    DropLoot(tile.Visual()->GetTransform(), LootHelpers::GetResourceProgressionIndex(tile.ResourceType()),
             InWorldLootPreset::Load(option->preset).GetLootData(tile.ResourceType()), &tile, predicate);
}

void InWorldLootDropper::DropLoot(const Transform& origin, int progressionIndex, std::span<const InWorldLootData> lines,
                                  const ResourceTile* tile, const LootHelpers::RerollCondition& predicate)
{
    // The roll works on the plain quantity lines. This copy drops the adaptive fields, which is
    // why the loop below reads the original lines again.
    const std::vector<LootQuantityData> table(lines.begin(), lines.end());
    LootParticlesEmissionData emission{.presetType = LootParticlePresetType::Box,
                                       .orientation = origin.Rotation(),
                                       .startPosition = origin.Position(),
                                       .particlesAmount =
                                           LootHelpers::CalculateLoot(table, progressionIndex, predicate),
                                       .lootProvider = this};

    // An adaptive line's worth is split over its particles: a cost of 60 over 3 particles makes 20
    // each. Types that the roll left out get no entry.
    for (const InWorldLootData& line : lines)
        if (const int* count = emission.particlesAmount.Find(line.LootType))
            emission.currencyAmount[line.LootType] =
                tile && line.IsAdaptive() ? GetAdaptiveCost(*tile, line.CostMultiplier) / *count : 1;

    const int* blueprints = emission.particlesAmount.Find(LootType::Blueprint);
    // Has to come before Emit, so that the queue is filled when GetNextLoot is called. A roll
    // without blueprints empties it.
    DrawBlueprintTypes(blueprints ? *blueprints : 0);
    LootParticlesEmitter::Instance->Emit(emission, currencyChangesSource, true);
}

void InWorldLootDropper::DrawBlueprintTypes(int count)
{
    static constexpr std::array itemTypes{ItemType::Outfit, ItemType::Tool, ItemType::Hat, ItemType::Saw,
                                          ItemType::Pet};
    droppedBlueprints.clear();
    droppedBlueprintTypes.clear();
    // Drawing Hat, Saw, Hat queues all three and counts Hat 2 and Saw 1.
    for (int i = 0; i < count; ++i)
        ++droppedBlueprints[droppedBlueprintTypes.emplace_back(GetRandomValue(itemTypes))];
}

BlueprintLoot InWorldLootDropper::GetNextLoot()
{
    // Call this at most once per drawn blueprint: at() throws on an empty queue.
    const ItemType type = droppedBlueprintTypes.at(0);
    droppedBlueprintTypes.pop_front();
    // Taking the total leaves 0 behind, so Hat, Saw, Hat is handed out as 2, 1 and 0, and the sum
    // still matches the draw.
    return {type, std::exchange(droppedBlueprints[type], 0)};
}

double InWorldLootDropper::GetAdaptiveCost(const ResourceTile& tile, float priceMultiplier)
{
    double sum = 0;
    int count = 0;
    tile.grid.VisitNeighborsOfType<ResourceTile>(tile.coords, true, [&](const ResourceTile& neighbor) {
        sum += neighbor.TotalPrice();
        ++count;
    });
    // Without neighbours there is no mean, and the division below would be by zero.
    if (count == 0)
        return 0;
    // Neighbours worth 10 and 20 with a multiplier of 2 give 30; an income modifier of 0.5 then
    // raises that to 45.
    const double cost = sum / count * priceMultiplier;
    return cost + cost * StatModifiersProvider::Shared().GetStatModifier(StatType::Income).GetBaseValueModifier();
}

} // namespace sawline
