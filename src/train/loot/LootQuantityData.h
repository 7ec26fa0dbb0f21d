#pragma once

#include "core/helpers/RandomPicks.h"
#include "train/loot/LootType.h"

namespace sawline {

enum class LootCalculationType { Static, Random, ManualRandom, ProgressiveStatic };
BOOST_DESCRIBE_ENUM(LootCalculationType, Static, Random, ManualRandom, ProgressiveStatic)

// One line of a loot table: what it gives, and how the quantity is found.
struct LootQuantityData {
    sawline::LootType LootType = LootType::Gold;
    LootCalculationType CalculationType = LootCalculationType::Static;

    // One of these for each calculation type, in its order.
    int Quantity = 0;
    Vec2Int QuantityRange;                       // both ends included
    std::vector<QuantityChance> QuantityChances; // the smallest chance that covers the roll wins
    std::vector<int> QuantitiesProgression;

    int RollQuantity(int progressionIndex) const;

    // Also sorts the chances from high to low.
    void Validate();
};
BOOST_DESCRIBE_STRUCT(LootQuantityData, (),
                      (LootType, CalculationType, Quantity, QuantityRange, QuantityChances, QuantitiesProgression))

// The entry of a progression; an index beyond either end gives that end.
template<class T>
T AtProgression(const std::vector<T>& progression, int index)
{
    return progression.at(Clamp(index, 0, static_cast<int>(progression.size()) - 1));
}

} // namespace sawline
