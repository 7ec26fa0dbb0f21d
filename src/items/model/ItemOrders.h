#pragma once

#include "items/model/Item.h"

// The orders in which the tabs show the owned items. Ties keep the order of the given list.
namespace sawline {

// So many items of one kind and rarity make one of the next rarity.
inline constexpr int itemsPerMerge = 3;

// All of them: by rarity, type and ID, each descending.
ItemList SortItemsByRareness(ItemList items);

// Those that have enough partners and are not legendary: by rarity and type descending, then by ID ascending.
ItemList SortMergeableItems(const ItemList& items);

// All others, by rareness.
ItemList SortNonMergeableItems(const ItemList& items);

// The item and its partners: those of its kind and rarity.
ItemList SortItemByMergeability(const ItemList& items, const Item& currentItem);

} // namespace sawline
