/*
 * Maps rarities and item types to sprites and colours. Rarity pictures come from the tone that
 * RarityTone gives, while type pictures are read from the type's blueprint category in the config.
 */
#include "items/model/ItemIcons.h"

#include "persistence/wallet/BlueprintsConfigsContainer.h"
#include "ui/kit/Shapes.h"

namespace sawline {

namespace {

// The pointer to member says which of the category's sprites to read, so the four type lookups
// share one search and one fallback to an empty sprite.
Sprite CategorySprite(ItemType type, Sprite BlueprintConfig::* sprite)
{
    const BlueprintConfig* category = Config<BlueprintsConfigsContainer>().GetBlueprintConfig(type);
    return category ? category->*sprite : Sprite();
}

} // namespace

Sprite RarityIconContainer::GetItemRarityIcon(ItemRarity rarity)
{
    return SpriteOf(Shape::Slot, RarityTone(rarity));
}

// Uses the same tone as the rarity's icon, so the two match.
Color RarityColorsContainer::GetRarityColor(ItemRarity rarity)
{
    return SwatchOf(RarityTone(rarity)).light;
}

Sprite ItemTypeIconContainer::GetItemTypeIcon(ItemType type)
{
    return CategorySprite(type, &BlueprintConfig::ItemCategoryIcon);
}

Sprite ItemTypeIconContainer::GetItemTypePatternIcon(ItemType type)
{
    return CategorySprite(type, &BlueprintConfig::ItemPatternIcon);
}

Sprite BlueprintsData::GetBlueprintsSprite(ItemType type)
{
    return CategorySprite(type, &BlueprintConfig::BlueprintSprite);
}

Sprite BlueprintsData::GetBlueprintsCategorySpriteBig(ItemType type)
{
    return CategorySprite(type, &BlueprintConfig::ItemCategoryIconBig);
}

} // namespace sawline
