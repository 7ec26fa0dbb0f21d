/*
 * Filters and sorts copies of the item list, leaving the caller's list as it was. Mergeability is
 * decided by counting the items that share an ID and a rarity.
 */
#include "items/model/ItemOrders.h"

namespace sawline {

namespace {

auto KindAndRarity(const Item& item)
{
    return std::pair(item.ItemID(), item.ItemRarity());
}

// The counts are complete before anything is erased, since the test needs the totals. Of three
// common hammers and two rare ones, true keeps the three and false keeps the two; four common
// hammers would all count as mergeable.
ItemList WithMergeability(ItemList items, bool isMergeable)
{
    std::map<std::pair<int, ItemRarity>, int> counts;
    for (const auto& item : items)
        ++counts[KindAndRarity(*item)];
    std::erase_if(items, [&](const auto& item) {
        const bool hasPartners = counts[KindAndRarity(*item)] >= itemsPerMerge;
        return (hasPartners && item->ItemRarity() != ItemRarity::Legendary) != isMergeable;
    });
    return items;
}

} // namespace

ItemList SortItemsByRareness(ItemList items)
{
    std::ranges::stable_sort(items, std::greater(), [](const auto& item) {
        return std::tuple(item->ItemRarity(), item->ItemType(), item->ItemID());
    });
    return items;
}

ItemList SortMergeableItems(const ItemList& items)
{
    ItemList mergeable = WithMergeability(items, true);
    std::ranges::stable_sort(mergeable, std::greater(), [](const auto& item) {
        // The negated ID turns ascending under std::greater: IDs 3 and 7 compare as -3 > -7, so 3
        // comes first.
        return std::tuple(item->ItemRarity(), item->ItemType(), -item->ItemID());
    });
    return mergeable;
}

ItemList SortNonMergeableItems(const ItemList& items)
{
    return SortItemsByRareness(WithMergeability(items, false));
}

// Neither the number of partners nor the legendary limit is checked here.
ItemList SortItemByMergeability(const ItemList& items, const Item& currentItem)
{
    ItemList partners = items;
    std::erase_if(partners, [&](const auto& item) { return KindAndRarity(*item) != KindAndRarity(currentItem); });
    return partners;
}

} // namespace sawline
