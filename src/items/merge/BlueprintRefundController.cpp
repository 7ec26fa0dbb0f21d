/*
 * Gathers the refundable items of a merge action, pays their spent blueprints into the storage and
 * sums them by type. Cleanup has to come first and the refund last and once, since the refund
 * walks the whole list and would pay it again on a second call.
 */
#include "items/merge/BlueprintRefundController.h"

#include "items/blueprints/BlueprintsStorage.h"

namespace sawline {

void BlueprintRefundController::CleanupRefundBlueprintItems()
{
    RefundItems.clear();
    // Every type gets an entry even without a refund, so the map keeps the same length and order.
    for (ItemType type : {ItemType::Outfit, ItemType::Tool, ItemType::Hat, ItemType::Saw, ItemType::Pet})
        Blueprints[type] = 0;
}

void BlueprintRefundController::AddBlueprintRefundItems(const ItemList& items)
{
    RefundItems.insert(RefundItems.end(), items.begin(), items.end());
}

void BlueprintRefundController::RefundBlueprints()
{
    for (const auto& item : RefundItems) {
        BlueprintsStorage::Instance->IncreaseBlueprintsCount(item->ItemType(), item->SpentBlueprints());
        Blueprints[item->ItemType()] += item->SpentBlueprints();
    }
}

int BlueprintRefundController::GetRefundBlueprintsAmount(const ItemList& items)
{
    int amount = 0;
    for (const auto& item : items)
        amount += item->SpentBlueprints();
    return amount;
}

} // namespace sawline
