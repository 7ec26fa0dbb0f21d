#pragma once

#include "persistence/wallet/ItemData.h"

namespace sawline {

class ItemController;

// The player's items as they are stored: {"d":[packed, ID, packed, ID, ...]}.
struct ItemDataWrapper {
    // Rebuilds the records from the numbers. Each is judged alone, so a damaged one costs no other.
    void DecompressData();
    // Rebuilds the numbers from the items that the player owns now.
    void CompressData(const ItemController& itemController);

    JsonValue ToJson() const;

    std::vector<int> saveItemsData;
    std::vector<ItemData> itemsData; // as they were when the level started
};

void ReadJson(const JsonReader& reader, ItemDataWrapper& wrapper);

} // namespace sawline
