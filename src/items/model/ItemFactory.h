#pragma once

#include "engine/scene/Singleton.h"
#include "items/model/Item.h"
#include "items/model/ItemNames.h"

namespace sawline {

class ItemController;

// Makes items together with their cells, which it builds under the given parent. The ItemController decides who owns
// them.
class ItemFactory : public SceneSingleton<ItemFactory> {
public:
    Ref<ItemController> itemController;

    // Appends the saved items and puts the worn ones back on. A kind that the catalog no longer has is left out.
    void CreateSavedItem(SceneObject& parent, ItemList& itemsList, std::span<const ItemData> itemDataList) const;

    // At level 1: any kind of that type, or the named one.
    std::shared_ptr<Item> CreateNewLootboxItem(SceneObject& parent, ItemType type, ItemRarity rarity) const;
    std::shared_ptr<Item> CreateSpecialItem(SceneObject& parent, ItemNames name, ItemRarity rarity) const;

    // The level is cut to the rarity's maximum. The item only names its slot; it is not put there.
    std::shared_ptr<Item> CreateNewMergedItem(SceneObject& parent, ItemRarity rarity, int itemID, int itemLevel,
                                              int equipmentSlot) const;

    // Hands them to the controller at once.
    void CreateItemsCheat(SceneObject& parent, ItemNames name, ItemRarity rarity, int itemsCount, int itemLevel) const;

    // One badge for each category of blueprints.
    void CreateBlueprintsViews(SceneObject& blueprintsParent) const;
};

} // namespace sawline
