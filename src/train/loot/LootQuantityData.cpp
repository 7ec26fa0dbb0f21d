/*
 * Finds the quantity that one loot line gives, by the method its calculation type names.
 */
#include "train/loot/LootQuantityData.h"

namespace sawline {

int LootQuantityData::RollQuantity(int progressionIndex) const
{
    switch (CalculationType) {
    case LootCalculationType::Static:
        return Quantity;
    case LootCalculationType::Random:
        // The upper end of the call is excluded, hence the 1: a range of 2 to 4 gives 2, 3 or 4.
        return Random::Range(QuantityRange.x, QuantityRange.y + 1);
    case LootCalculationType::ManualRandom: {
        const float roll = Random::Value();
        int quantity = 0;
        // Relies on the order from Validate. With chances 1, 0.5 and 0.1, a roll of 0.3 passes the
        // first two, and the later 0.5 wins. A roll above them all gives 0.
        for (const QuantityChance& option : QuantityChances)
            if (option.Chance >= roll)
                quantity = option.Quantity;
        return quantity;
    }
    case LootCalculationType::ProgressiveStatic:
        return AtProgression(QuantitiesProgression, progressionIndex);
    }
    return 0;
}

void LootQuantityData::Validate()
{
    Require(CalculationType != LootCalculationType::ProgressiveStatic || !QuantitiesProgression.empty(),
            "QuantitiesProgression", "a progressive line needs at least one");
    std::ranges::stable_sort(QuantityChances, std::greater(), &QuantityChance::Chance);
}

} // namespace sawline
