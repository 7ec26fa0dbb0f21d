#pragma once

#include "persistence/wallet/ItemData.h"
#include "persistence/wallet/ItemType.h"

namespace sawline {

// The item that a merge is going to make.
struct ItemCreationSetup {
    sawline::ItemRarity ItemRarity = ItemRarity::Common;
    sawline::ItemType ItemType = ItemType::Outfit;
    int ItemLevel = 1;
    int EquipSlotIndex = ItemData::notEquipped;
};

} // namespace sawline
