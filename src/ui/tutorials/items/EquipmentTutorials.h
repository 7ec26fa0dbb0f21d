#pragma once

#include "engine/assets/Describe.h"
#include "ui/tutorials/items/InventoryTutorialBase.h"

namespace sawline {

class InventoryPanel;
class InventorySoundtrackTrigger;
class ItemInfoPopup;
class ShopPanel;
class UIPanel;

// Leads from the opened chest straight back to the level, and from there into the inventory.
class OpenInventoryTutorial : public InventoryTutorialBase {
public:
    Ref<ShopPanel> shopPanel;
    Ref<UIPanel> singleItemLootboxPanel;
    Ref<InventoryPanel> inventoryPanel;
    Ref<InventorySoundtrackTrigger> inventorySoundtrack;
    Ref<TutorialBase> equipItemTutorial;

private:
    bool IsAlreadyLearnt() const override;
    Routine Teach() override;
};
BOOST_DESCRIBE_STRUCT(OpenInventoryTutorial, (InventoryTutorialBase),
                      (shopPanel, singleItemLootboxPanel, inventoryPanel, inventorySoundtrack, equipItemTutorial))

// Holds the player in the inventory until they have tapped an item.
class ClickItemTutorial : public InventoryTutorialBase {
public:
    Ref<InventoryPanel> inventoryPanel;
    Ref<ItemInfoPopup> itemInfoPopup;
    Ref<TutorialBase> equipItemTutorial;

    void Finish() override;

private:
    bool IsAlreadyLearnt() const override;
    Routine Teach() override;
    void SetInventoryFree(bool isFree) const;
};
BOOST_DESCRIBE_STRUCT(ClickItemTutorial, (InventoryTutorialBase), (inventoryPanel, itemInfoPopup, equipItemTutorial))

// Leaves only the button that puts the item on within reach in its popup.
class EquipItemTutorial : public InventoryTutorialBase {
public:
    Ref<ItemInfoPopup> itemInfoPopup;

private:
    bool IsAlreadyLearnt() const override;
    Routine Teach() override;
};
BOOST_DESCRIBE_STRUCT(EquipItemTutorial, (InventoryTutorialBase), (itemInfoPopup))

} // namespace sawline
