#pragma once

#include "engine/canvas/Sprite.h"
#include "persistence/wallet/ItemRarity.h"
#include "persistence/wallet/ItemType.h"

// The pictures that stand for a rarity or a type of item. Those of a type without a blueprint category are empty.
namespace sawline {

namespace RarityIconContainer {
Sprite GetItemRarityIcon(ItemRarity rarity);
}

namespace RarityColorsContainer {
Color GetRarityColor(ItemRarity rarity);
}

namespace ItemTypeIconContainer {
Sprite GetItemTypeIcon(ItemType type);
Sprite GetItemTypePatternIcon(ItemType type); // a white tile, to be repeated and tinted
} // namespace ItemTypeIconContainer

namespace BlueprintsData {
Sprite GetBlueprintsSprite(ItemType type);
Sprite GetBlueprintsCategorySpriteBig(ItemType type);
} // namespace BlueprintsData

} // namespace sawline
