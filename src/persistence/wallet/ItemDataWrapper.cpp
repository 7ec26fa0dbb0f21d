/*
 * Translates between the flat list of numbers in the save and the item records. When loading,
 * ReadJson fills the numbers and DecompressData builds the records from them. When saving,
 * CompressData takes the numbers from the controller's items and ToJson writes them, so a change
 * made only to `itemsData` does not reach the save.
 */
#include "persistence/wallet/ItemDataWrapper.h"

#include "core/log/LogSystem.h"
#include "engine/assets/JsonWriter.h"
#include "engine/platform/Log.h"
#include "items/model/ItemController.h"

#include <fmt/core.h>

namespace sawline {

namespace {

constexpr auto listMember = "d";

} // namespace

void ItemDataWrapper::DecompressData()
{
    itemsData.clear();
    // Of five numbers, the pairs at 0 and 2 are read and the last is left over. Writing the test
    // as `i + 1` also keeps an empty list from wrapping around below 0.
    for (size_t i = 0; i + 1 < saveItemsData.size(); i += 2) {
        ItemData data;
        data.SetCompressedData(saveItemsData[i]);
        data.ItemID = saveItemsData[i + 1];
        if (data.ItemRarity > ItemRarity::Legendary) {
            Log::Warning(fmt::format("[ItemDataWrapper]: Skipped the item {0}, {1}, which has no valid rarity",
                                     saveItemsData[i], data.ItemID));
            continue;
        }
        // A level or equip state out of range is corrected and does not cost the item: level 63
        // becomes 50, and equip state 3 becomes 2, not equipped.
        data.ItemLevel = Clamp(data.ItemLevel, 1, ItemData::highestLevel);
        data.EquipState = std::min(data.EquipState, ItemData::notEquipped);
        itemsData.push_back(data);
    }
    if (saveItemsData.size() % 2 != 0)
        Log::Warning(fmt::format("[ItemDataWrapper]: Skipped the trailing number {0}", saveItemsData.back()));

    LogSystem::Log(
        fmt::format("[ItemDataWrapper]: DecompressItemsData: \n saveItemsData.Count = {0}, itemsData.Count = {1}",
                    saveItemsData.size(), itemsData.size()),
        LogCategory::ItemSystem);
}

void ItemDataWrapper::CompressData(const ItemController& itemController)
{
    saveItemsData.clear();
    for (const auto& item : itemController.Items()) {
        // The packed number goes first and the ID second, as DecompressData expects them.
        saveItemsData.push_back(item->itemData.CompressedData());
        saveItemsData.push_back(item->itemData.ItemID);
    }
}

JsonValue ItemDataWrapper::ToJson() const
{
    return JsonValue::Object{{listMember, sawline::ToJson(saveItemsData)}};
}

void ReadJson(const JsonReader& reader, ItemDataWrapper& wrapper)
{
    ReadJson(reader.Member(listMember), wrapper.saveItemsData);
}

} // namespace sawline
