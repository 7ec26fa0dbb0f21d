#pragma once

#include "engine/assets/Assets.h"
#include "engine/math/Gradient.h"
#include "engine/render/Lighting.h"
#include "persistence/wallet/ItemRarity.h"

namespace sawline {

// The colours and the light of a lootbox's opening.
struct LootboxShowConfig {
    static constexpr auto file = "config/items/LootboxShowConfig.json";

    const Gradient& GradientOf(ItemRarity rarity) const { return rarityGradients.at(static_cast<size_t>(rarity)); }

    ByRarity<Gradient> rarityGradients; // of the sparks around an item, over their lifetime
    Color backdropTint;
    Color haloColor; // behind the chest
    Lighting lighting;
};
BOOST_DESCRIBE_STRUCT(LootboxShowConfig, (), (rarityGradients, backdropTint, haloColor, lighting))

} // namespace sawline
