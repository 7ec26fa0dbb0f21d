/*
 * Follows the ticks that ItemController announces and keeps a running yield for each category and
 * in total, which it passes on to the panel. DestroySelectedItems pays that yield into the
 * storage, then reports and removes the items and starts again from zero.
 */
#include "items/dismantle/DismantleController.h"

#include "items/blueprints/BlueprintsStorage.h"
#include "items/dismantle/DismantleItemsPanel.h"
#include "items/model/ItemController.h"
#include "targeting/analytics/AnalyticsHandler.h"

namespace sawline {

void DismantleController::OnFirstFrame()
{
    ItemController::Instance->OnDismantleIncluded.Subscribe(*this, &DismantleController::IncludeItem);
    ItemController::Instance->OnDismantleExcluded.Subscribe(*this, &DismantleController::ExcludeItem);
}

int DismantleController::GetBlueprintsRefundAmount(const Item& item)
{
    // An item with 30 blueprints spent on it and a rarity refund of 5 gives 35.
    return item.SpentBlueprints() + item.itemUpgradesPricesConfig.GetBlueprintRefundByRarity(item.ItemRarity());
}

void DismantleController::IncludeItem(Item& item)
{
    dismantlableItems.push_back(item.shared_from_this());
    AddToYield(item.ItemType(), GetBlueprintsRefundAmount(item));
}

void DismantleController::ExcludeItem(Item& item)
{
    std::erase(dismantlableItems, item.shared_from_this());
    // Takes back what IncludeItem added, which comes out even only if the item's spent blueprints
    // and rarity have not changed while it was ticked.
    AddToYield(item.ItemType(), -GetBlueprintsRefundAmount(item));
}

void DismantleController::ExcludeItems()
{
    // Nothing here shortens the list. The call has to lead back to ExcludeItem through the event,
    // or the loop would not end.
    while (!dismantlableItems.empty())
        dismantlableItems.back()->RemoveFromDismantableGroup();
}

void DismantleController::AddToYield(ItemType type, int amount)
{
    blueprintsCount[type] += amount;
    totalBlueprintsCount += amount;
    dismantleItemsPanel->UpdateBlueprintsCount(type, blueprintsCount[type]);
    dismantleItemsPanel->UpdateDismantleButton(totalBlueprintsCount);
}

void DismantleController::DestroySelectedItems()
{
    for (const auto& [type, count] : blueprintsCount)
        BlueprintsStorage::Instance->IncreaseBlueprintsCount(type, count);
    // Comes after the payment, because it clears the counts that the loop reads.
    FinishItemDismantling();
}

void DismantleController::FinishItemDismantling()
{
    // The list is emptied before the first item goes, so changes to it during the loop cannot
    // upset the iteration.
    for (const auto& item : std::exchange(dismantlableItems, {})) {
        AnalyticsHandler::ReportItemsRecycled(item->ItemName(), item->ItemType(), ToText(item->ItemRarity()),
                                              item->ItemLevel(), GetBlueprintsRefundAmount(*item));
        ItemController::Instance->DismantleItem(*item);
    }
    blueprintsCount.clear();
    totalBlueprintsCount = 0;
}

} // namespace sawline
