#pragma once

#include "train/loot/InWorldLootPreset.h"
#include "train/loot/LootParticlesEmissionData.h"

namespace sawline {

class ResourceTile;
class Transform;

// Rolls what a box holds and lets it burst out, bound for the reward line.
class InWorldLootDropper final : public ILootProvider {
public:
    // The source names the origin in the wallet's reports.
    explicit InWorldLootDropper(std::string currencyChangesSource)
        : currencyChangesSource(std::move(currencyChangesSource))
    {
    }

    // By the table of the tile's loot option.
    void DropLoot(const ResourceTile& tile, const LootHelpers::RerollCondition& predicate = {});

    // Without a tile, each piece of gold is worth 1.
    void DropLoot(const Transform& origin, int progressionIndex, std::span<const InWorldLootData> lines,
                  const ResourceTile* tile, const LootHelpers::RerollCondition& predicate = {});

    // The first particle of an item type carries all of the drop's blueprints of that type, and later ones none.
    BlueprintLoot GetNextLoot() override;

    // The mean worth of the tiles around it, times the multiplier and the income bonus; 0 when it stands alone.
    static double GetAdaptiveCost(const ResourceTile& tile, float priceMultiplier);

private:
    void DrawBlueprintTypes(int count);

    std::string currencyChangesSource;
    OrderedMap<ItemType, int> droppedBlueprints; // those that no particle carries yet
    std::deque<ItemType> droppedBlueprintTypes;
};

} // namespace sawline
