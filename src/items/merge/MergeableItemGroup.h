#pragma once

#include "items/model/Item.h"

namespace sawline {

// The three items of one merge of a merge-all.
struct MergeableItemGroup {
    // The upgraded ones, except the first of the highest level, whose upgrades live on in the result.
    ItemList GetRefundableItems() const;

    ItemList Items;
};

// Cuts the items of each kind and rarity into threes, in the list's order. Legendary ones and leftovers stay out.
std::vector<MergeableItemGroup> FormGroupsForMerge(const ItemList& items);
bool CheckMergePossibility(const ItemList& items);

// The first of those with the highest level. There has to be one.
const Item& HighestLevelItem(const ItemList& items);

} // namespace sawline
