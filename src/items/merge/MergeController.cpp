/*
 * Fills and empties the merge slots, keeps the preview in step with them and carries out merges.
 * Taking an item in or out leads to RefreshPreview, which reads the slots afresh instead of
 * keeping a list. Single and multiple merges both go through Merge, which creates the results
 * group by group and pays the refund at the end, and only then is a result panel opened.
 */
#include "items/merge/MergeController.h"

#include "core/audio/AudioService.h"
#include "items/merge/BlueprintRefundController.h"
#include "items/merge/MergeInfoView.h"
#include "items/merge/MergePanel.h"
#include "items/merge/MergeResultItemView.h"
#include "items/merge/MergeSlot.h"
#include "items/merge/MergeableItemGroup.h"
#include "items/merge/MultipleMergeResultPanel.h"
#include "items/merge/SingleMergeResultPanel.h"
#include "items/model/ItemController.h"

namespace sawline {

void MergeController::OnFirstFrame()
{
    itemController->OnMergeSlotRequested.Subscribe(*this, &MergeController::TryIncludeItemToMergeSlot);
    itemController->OnMergeSlotReleased.Subscribe(*this, &MergeController::TryExcludeItemFromMergeSlot);
}

void MergeController::TryIncludeItemToMergeSlot(Item& item, const std::function<void()>& itemSelectedCallback)
{
    // Takes the first gap: if the second slot was emptied while the third is still filled, the
    // next item goes into the second. With no gap nothing changes, and the callback is not called.
    const auto target = std::ranges::find_if(mergeSlots, [](const Ref<MergeSlot>& slot) { return slot->IsEmpty(); });
    if (target == mergeSlots.end())
        return;
    (*target)->IncludeItemToSlot(item);
    // The first slot is empty only when all are, because releasing it clears the rest. An item
    // that lands here therefore starts a new preview.
    if (target == mergeSlots.begin()) {
        mergeResultItemView->SetMergeResultItem(item);
        mergePanel->UpdateItemsContentPosition();
    }
    mergeResultItemView->TryIncreaseItemLevel(item.ItemLevel());
    itemSelectedCallback();
    RefreshPreview();
}

void MergeController::TryExcludeItemFromMergeSlot(Item& item)
{
    // Read before the slot lets go of the item, since the index is still needed afterwards.
    const int slotIndex = item.MergeSlotIndex;
    mergeSlots.at(slotIndex)->ExcludeItemFromSlot(false);
    if (slotIndex == 0)
        return CleanUpMergeSlots();
    itemController->UpdateItemsMergeability(true);
    // The item taken out may have had the highest level, so the level is worked out again from
    // those left. The first slot is still filled here, so there is at least one.
    UpdateResultItemLevel();
    RefreshPreview();
}

void MergeController::CleanUpMergeSlots() const
{
    for (const Ref<MergeSlot>& slot : mergeSlots)
        slot->ExcludeItemFromSlot(true);
    RefreshPreview();
    itemController->RefreshMergePanelItems();
}

void MergeController::HandleSingleMerge() const
{
    // Collected before the merge, because the result panel also needs the best of the inputs.
    const ItemList inputs = ItemsInMergeSlots();
    const ItemList createdItems = Merge({MergeableItemGroup{inputs}});
    // One group gives exactly one result, so front() is valid.
    singleMergeResultPanel->TryShow(HighestLevelItem(inputs), *createdItems.front());
}

void MergeController::HandleMultipleMerge() const
{
    multipleMergeResultPanel->TryShow(Merge(FormGroupsForMerge(itemController->Items())));
}

ItemList MergeController::ItemsInMergeSlots() const
{
    ItemList items;
    for (const Ref<MergeSlot>& slot : mergeSlots)
        if (!slot->IsEmpty())
            items.push_back(slot->ReferenceItem);
    return items;
}

void MergeController::UpdateResultItemLevel() const
{
    mergeResultItemView->SetItemLevelForced(HighestLevelItem(ItemsInMergeSlots()).ItemLevel());
}

void MergeController::RefreshPreview() const
{
    const ItemList inputs = ItemsInMergeSlots();
    if (inputs.empty()) {
        mergeResultItemView->CleanResult();
        mergeInfoView->HandleMergeGroupClear();
    } else {
        mergeResultItemView->UpdateMergeIndicators(inputs.size());
        mergeInfoView->HandleMergeItemsGroupChange(HighestLevelItem(inputs));
    }
    mergePanel->RefreshMultipleMergeButton(!inputs.empty());
    mergePanel->RefreshSingleMergeButton(CheckMergeSlotsFilled());
}

ItemList MergeController::Merge(const std::vector<MergeableItemGroup>& groups) const
{
    BlueprintRefundController& refund = *BlueprintRefundController::Instance;
    // Drops the items and sums of the previous action, which would otherwise be paid out again.
    refund.CleanupRefundBlueprintItems();
    AudioService::Instance->PlaySfx(SfxTypeID::ActionStart);

    ItemList createdItems;
    for (const MergeableItemGroup& group : groups) {
        const ItemList refundableItems = group.GetRefundableItems();
        refund.AddBlueprintRefundItems(refundableItems);
        // Made before the merge takes the worn inputs off.
        const ItemCreationSetup setup = mergeResultItemView->GetItemCreationSetup(group.Items);
        // The new item takes its ID from the first item of the group and its level from the setup.
        itemController->CreateNewMergedItem(group.Items, setup, group.Items.front()->ItemID(), setup.ItemLevel,
                                            BlueprintRefundController::GetRefundBlueprintsAmount(refundableItems));
        // Has to be read before the next group is merged, as the controller offers only the last
        // created item.
        createdItems.push_back(itemController->LastCreatedItem);
    }
    // Runs once after the loop, because it pays for the whole list. Inside the loop, the first of
    // two groups would be paid twice.
    refund.RefundBlueprints();
    return createdItems;
}

} // namespace sawline
