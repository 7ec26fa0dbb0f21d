#pragma once

#include "items/model/ItemConfig.h"
#include "items/model/ItemNames.h"

namespace sawline {

// Every kind of item, in the order of ItemNames.
struct ItemConfigCatalog {
    static constexpr auto file = "config/items/ItemConfigCatalog.json";

    // Null when no kind has that ID.
    const ItemConfig* GetItemConfigByID(int id) const;
    const ItemConfig& GetItemConfigByIndex(ItemNames name) const;
    const ItemConfig& GetRandomItemConfig(ItemType type) const;

    void Validate() const;

    std::vector<ItemConfig> ItemStaticDatas;
    int maxID = 0;            // the highest ID ever given: that of a kind which was taken out is not used again
    bool isDebugable = false; // log lookups that find nothing
};
BOOST_DESCRIBE_STRUCT(ItemConfigCatalog, (), (ItemStaticDatas, maxID, isDebugable))

} // namespace sawline
