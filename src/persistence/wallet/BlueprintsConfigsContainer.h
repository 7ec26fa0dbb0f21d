#pragma once

#include "engine/assets/Assets.h"
#include "engine/canvas/Sprite.h"
#include "persistence/wallet/ItemType.h"

namespace sawline {

// One category of blueprints.
struct BlueprintConfig {
    // For the small blueprints that fly through the world.
    std::shared_ptr<const Texture> ItemCategoryIconTexture() const { return ItemCategoryIconBig.TextureAt(0.5f); }

    ItemType Type = ItemType::Outfit;
    Sprite BlueprintSprite;
    Sprite ItemCategoryIcon; // the mark on an item's tile
    Sprite ItemCategoryIconBig;
    Sprite ItemPatternIcon; // tiled behind an item in its popups
};
BOOST_DESCRIBE_STRUCT(BlueprintConfig, (),
                      (Type, BlueprintSprite, ItemCategoryIcon, ItemCategoryIconBig, ItemPatternIcon))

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
