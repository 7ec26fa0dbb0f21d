#pragma once

#include "engine/canvas/UIImage.h"
#include "engine/canvas/text/Text.h"
#include "persistence/wallet/ItemRarity.h"

namespace sawline {

class Item;
struct ItemConfig;

// The square picture of an item, as every screen shows it: its icon on its rarity's frame, with its type and level.
struct ItemTile {
    void Show(const Item& item, bool withLevel = true) const;
    // For an item that does not exist yet.
    void Show(const ItemConfig& config, ItemRarity rarity, std::string levelText = {}) const;
    void ShowEmpty() const;

    Ref<RectTransform> rect;
    Ref<UIImage> itemRarityIcon;
    Ref<SceneObject> content; // all but the frame
    Ref<UIImage> itemIcon;
    Ref<UIImage> itemTypeIcon;
    Ref<Text> textlevel;
};

// Its parts follow its size, from about 180 up. It starts empty.
ItemTile AddItemTile(Parent parent, const Place& place = Place::Fill());

} // namespace sawline
