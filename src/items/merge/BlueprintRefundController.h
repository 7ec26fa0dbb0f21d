#pragma once

#include "engine/math/OrderedMap.h"
#include "engine/scene/Singleton.h"
#include "items/model/Item.h"

namespace sawline {

// Pays back the upgrades of the items that a merge uses up, and keeps the sums until the next merge.
class BlueprintRefundController : public SceneSingleton<BlueprintRefundController> {
public:
    ItemList RefundItems;
    OrderedMap<ItemType, int> Blueprints; // in the order in which the popup shows them

    // The steps of one merge action.
    void CleanupRefundBlueprintItems();
    void AddBlueprintRefundItems(const ItemList& items);
    void RefundBlueprints();

    static int GetRefundBlueprintsAmount(const ItemList& items);

private:
    void OnFirstFrame() override { CleanupRefundBlueprintItems(); }
};

} // namespace sawline
