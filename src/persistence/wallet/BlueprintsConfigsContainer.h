#pragma once

#include "engine/assets/Assets.h"
#include "persistence/wallet/ItemType.h"

namespace sawline {

// One category of blueprints.
struct BlueprintConfig {
    ItemType Type = ItemType::Outfit;
};
BOOST_DESCRIBE_STRUCT(BlueprintConfig, (), (Type))

// The categories of blueprints, in the order in which they are shown and first saved.
struct BlueprintsConfigsContainer {
    static constexpr auto file = "config/items/BlueprintsConfigsContainer.json";

    // Null when the category has none.
    const BlueprintConfig* GetBlueprintConfig(ItemType type) const;
    ItemType GetRandomCategoryType() const;
    // The given category if it is configured, otherwise the first.
    ItemType GetCategoryType(ItemType type) const;

    void Validate() const { Require(!blueprintsConfigs.empty(), "blueprintsConfigs", "needs a category"); }

    std::vector<BlueprintConfig> blueprintsConfigs;
    bool isDebugable = false; // log lookups that find nothing
};
BOOST_DESCRIBE_STRUCT(BlueprintsConfigsContainer, (), (blueprintsConfigs, isDebugable))

} // namespace sawline
