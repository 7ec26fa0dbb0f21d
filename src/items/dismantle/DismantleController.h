#pragma once

#include "engine/scene/Singleton.h"
#include "items/model/Item.h"

namespace sawline {

class DismantleItemsPanel;

// Keeps the items that are ticked for dismantling, and trades them for blueprints.
class DismantleController : public SceneSingleton<DismantleController> {
public:
    Ref<DismantleItemsPanel> dismantleItemsPanel;

    // All that its upgrades have cost, and a sum for its rarity.
    static int GetBlueprintsRefundAmount(const Item& item);

    void IncludeItem(Item& item);
    void ExcludeItem(Item& item);
    void ExcludeItems();
    // Pays for the ticked items and removes them, so a second call finds nothing to pay.
    void DestroySelectedItems();

private:
    void OnFirstFrame() override;
    void AddToYield(ItemType type, int amount);
    void FinishItemDismantling();

    ItemList dismantlableItems; // in the order of ticking
    std::map<ItemType, int> blueprintsCount;
    int totalBlueprintsCount = 0;
};

} // namespace sawline
