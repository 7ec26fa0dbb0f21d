#pragma once

#include "persistence/wallet/ItemType.h"
#include "progression/attributes/model/Attribute.h"
#include "progression/stats/StatsConfig.h"
#include "train/pets/PetSkinType.h"

namespace sawline {

// One kind of item: what it is called, how it looks and what it gives at each rarity.
struct ItemConfig {
    static constexpr ByRarity<int> levelUpgradesCount{10, 20, 30, 40, 50};
    static constexpr size_t maxStats = 2; // the screens have no room for more

    static int GetMaxLevel(ItemRarity rarity) { return levelUpgradesCount.at(static_cast<size_t>(rarity)); }
    // Legendary stays legendary.
    static ItemRarity GetNextRarityType(ItemRarity rarity);
    // The frame behind an item's icon.
    static Sprite GetItemRarityIcons(ItemRarity rarity);

    bool IsPet() const { return itemType == ItemType::Pet; }
    const std::string& ItemName(ItemRarity rarity) const { return itemNames.at(static_cast<size_t>(rarity)); }
    const Sprite& ItemIcon(ItemRarity rarity) const { return itemIcons.at(static_cast<size_t>(rarity)); }

    // The attribute that exactly this rarity adds, or null.
    const AttributeConfig* GetAttribute(ItemRarity rarity) const;
    bool CheckAttributeRarity(ItemRarity rarity) const { return GetAttribute(rarity) != nullptr; }

    void Validate() const;
    void ValidateAttribute() const;

    int itemID = 0; // saves hold it
    ItemType itemType = ItemType::Outfit;
    ByRarity<std::string> itemNames;
    std::string itemDescription;
    ByRarity<Sprite> itemIcons; // the same thing, finer with each rarity, so that a merge shows what it gives
    std::string wornModel;      // what the stickman puts on; a pet has none
    sawline::PetSkinType PetSkinType = PetSkinType::Cat;
    std::vector<const StatsConfig*> statsConfigs;
    std::vector<Attribute> attributes;
};
BOOST_DESCRIBE_STRUCT(ItemConfig, (),
                      (itemID, itemType, itemNames, itemDescription, itemIcons, wornModel, PetSkinType, statsConfigs,
                       attributes))

namespace ItemSystemHelpers {

// An item carries the attributes of its own rarity and of all lower ones.
std::vector<const AttributeConfig*> GetActiveAttributesConfigs(std::span<const Attribute> attributesByRarity,
                                                               ItemRarity currentRarity);

} // namespace ItemSystemHelpers

} // namespace sawline
