/*
 * Sorts items into groups that can merge and picks out the inputs whose upgrades are to be
 * refunded.
 */
#include "items/merge/MergeableItemGroup.h"

#include "items/model/ItemOrders.h"

namespace sawline {

ItemList MergeableItemGroup::GetRefundableItems() const
{
    const Item& best = HighestLevelItem(Items);
    ItemList refundableItems = Items;
    // The best item is told apart by address, not by level. With levels 5, 5 and 1, the first 5 is
    // kept out, the second is refunded, and the 1 has no upgrades to give back.
    std::erase_if(refundableItems, [&](const auto& item) { return item.get() == &best || item->ItemLevel() <= 1; });
    return refundableItems;
}

std::vector<MergeableItemGroup> FormGroupsForMerge(const ItemList& items)
{
    std::vector<ItemList> kinds;
    for (const auto& item : items) {
        if (item->ItemRarity() == ItemRarity::Legendary)
            continue;
        // A new list gets its item at once, so front() never meets an empty one.
        const auto partners = std::ranges::find_if(kinds, [&](const ItemList& kind) {
            return kind.front()->ItemID() == item->ItemID() && kind.front()->ItemRarity() == item->ItemRarity();
        });
        (partners == kinds.end() ? kinds.emplace_back() : *partners).push_back(item);
    }

    // Seven of a kind give two groups, and the seventh item is left over.
    std::vector<MergeableItemGroup> groups;
    for (const ItemList& kind : kinds)
        for (auto first = kind.begin(); kind.end() - first >= itemsPerMerge; first += itemsPerMerge)
            groups.push_back({ItemList(first, first + itemsPerMerge)});
    return groups;
}

bool CheckMergePossibility(const ItemList& items)
{
    return !FormGroupsForMerge(items).empty();
}

const Item& HighestLevelItem(const ItemList& items)
{
    return **std::ranges::max_element(items, {}, &Item::ItemLevel);
}

} // namespace sawline
