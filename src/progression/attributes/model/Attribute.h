#pragma once

#include "persistence/wallet/ItemRarity.h"
#include "progression/attributes/model/AttributeCatalog.h"

namespace sawline {

// One attribute cell of an item: {"attributeRarity": "Rare", "attributeConfig": "Crit2"}.
struct Attribute {
    bool IsActiveAt(ItemRarity itemRarity) const { return itemRarity >= attributeRarity; }

    ItemRarity attributeRarity = ItemRarity::Common;
    const AttributeConfig* attributeConfig = nullptr;
};
BOOST_DESCRIBE_STRUCT(Attribute, (), (attributeRarity, attributeConfig))

} // namespace sawline
