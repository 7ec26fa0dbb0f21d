#pragma once

#include "engine/scene/Singleton.h"
#include "items/model/Item.h"
#include "items/model/ItemOrders.h"

namespace sawline {

class ItemController;
class MergeInfoView;
class MergePanel;
class MergeResultItemView;
class MergeSlot;
class MultipleMergeResultPanel;
class SingleMergeResultPanel;
struct MergeableItemGroup;

// Turns three items of one kind and rarity into one of the next: those in the slots, or all that can be. A merge is
// complete before its result is shown.
class MergeController : public SceneSingleton<MergeController> {
public:
    Ref<ItemController> itemController;
    std::array<Ref<MergeSlot>, itemsPerMerge> mergeSlots;
    Ref<MergeResultItemView> mergeResultItemView;
    Ref<MergeInfoView> mergeInfoView;
    Ref<MergePanel> mergePanel;
    Ref<SingleMergeResultPanel> singleMergeResultPanel;
    Ref<MultipleMergeResultPanel> multipleMergeResultPanel;

    // The item in the first slot decides what fits the others, so taking it out empties them all.
    void TryIncludeItemToMergeSlot(Item& item, const std::function<void()>& itemSelectedCallback);
    void TryExcludeItemFromMergeSlot(Item& item);
    void CleanUpMergeSlots() const;
    bool CheckMergeSlotsFilled() const { return std::ssize(ItemsInMergeSlots()) == itemsPerMerge; }

    void HandleSingleMerge() const;
    void HandleMultipleMerge() const;

private:
    void OnFirstFrame() override;
    ItemList ItemsInMergeSlots() const;
    void UpdateResultItemLevel() const;
    void RefreshPreview() const;
    // Gives the results.
    ItemList Merge(const std::vector<MergeableItemGroup>& groups) const;
};

} // namespace sawline
