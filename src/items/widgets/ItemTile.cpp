/*
 * Builds the tile of an item and fills it with sprites and a level text. The Show that takes an
 * item reduces it to config, rarity and text and hands these to the other Show, which sets the
 * parts. The icons and the text sit under one content object, so switching that object shows or
 * hides them together, while the frame stays in view.
 */
#include "items/widgets/ItemTile.h"

#include "items/model/Item.h"
#include "items/model/ItemIcons.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Shapes.h"

namespace sawline {

void ItemTile::Show(const Item& item, bool withLevel) const
{
    Show(item.itemConfig, item.ItemRarity(), withLevel ? item.CurrentLevelText() : "");
}

void ItemTile::Show(const ItemConfig& config, ItemRarity rarity, std::string levelText) const
{
    content->SetActive(true);
    itemRarityIcon->sprite = ItemConfig::GetItemRarityIcons(rarity);
    itemIcon->sprite = config.ItemIcon(rarity);
    itemTypeIcon->sprite = ItemTypeIconContainer::GetItemTypeIcon(config.itemType);
    textlevel->text = std::move(levelText);
}

void ItemTile::ShowEmpty() const
{
    content->SetActive(false);
    // The frame is outside the content, so the rarity sprite of the item shown before has to be
    // replaced separately.
    itemRarityIcon->sprite = SpriteOf(Shape::Slot, Tone::Dark);
    textlevel->text.clear();
}

ItemTile AddItemTile(Parent parent, const Place& place)
{
    RectTransform& rect = AddRect(parent, "ItemTile", place);
    UIImage& frame = AddShape(rect, Shape::Slot, Tone::Dark);
    RectTransform& content = AddRect(rect, "Content");
    const ItemTile tile{
        .rect = rect,
        .itemRarityIcon = frame,
        .content = content.Object(),
        .itemIcon = AddIcon(content, Sprite(), {.anchorMin = {0.15f, 0.19f}, .anchorMax = {0.85f, 0.89f}}),
        .itemTypeIcon = AddIcon(content, Sprite(), {.anchorMin = {-0.02f, 0.73f}, .anchorMax = {0.27f, 1.02f}}),
        .textlevel = AddLabel(content, "", {.anchorMin = {0.1f, 0.04f}, .anchorMax = {0.9f, 0.3f}}, {TextRole::Small}),
    };
    tile.ShowEmpty();
    return tile;
}

} // namespace sawline
