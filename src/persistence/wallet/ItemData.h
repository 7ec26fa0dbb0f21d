#pragma once

#include "engine/assets/JsonReader.h"
#include "persistence/wallet/ItemRarity.h"

namespace sawline {

// What is saved of one owned item.
struct ItemData {
    // The equip state of an item that is in no slot. So a type can have two slots at most.
    static constexpr int notEquipped = 2;
    static constexpr int highestLevel = 50;

    ItemData() = default;
    // Level 0 counts as 1.
    ItemData(sawline::ItemRarity rarity, int level, int equipSlotIndex, int id);

    bool IsEquipped() const { return EquipState != notEquipped; }

    // The rarity in bits 0 to 2, the equip state in 3 and 4, the level in 5 to 10.
    int CompressedData() const;
    void SetCompressedData(int packed);

    // On its own it is written as {"i":ID,"d":packed}.
    JsonValue ToJson() const;

    sawline::ItemRarity ItemRarity = ItemRarity::Common;
    int ItemID = 0;
    int ItemLevel = 1;
    int EquipState = notEquipped; // or the index of its slot among those of its type
};

void ReadJson(const JsonReader& reader, ItemData& data);

} // namespace sawline
