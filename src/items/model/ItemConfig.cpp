/*
 * Answers what a kind of item gives at a rarity, and checks that its settings hold together.
 * GetAttribute relies on ValidateAttribute: as no rarity may occur twice and no config may be
 * null, its first match is the sole one and null can only mean that the rarity adds nothing.
 */
#include "items/model/ItemConfig.h"

#include "items/model/ItemIcons.h"

namespace sawline {

ItemRarity ItemConfig::GetNextRarityType(ItemRarity rarity)
{
    // Values outside the enum fall back to Common. Legendary passes this test, and the min below
    // brings it back from one past the end.
    if (rarity < ItemRarity::Common || rarity > ItemRarity::Legendary)
        return ItemRarity::Common;
    return std::min(static_cast<ItemRarity>(static_cast<int>(rarity) + 1), ItemRarity::Legendary);
}

Sprite ItemConfig::GetItemRarityIcons(ItemRarity rarity)
{
    return RarityIconContainer::GetItemRarityIcon(rarity);
}

const AttributeConfig* ItemConfig::GetAttribute(ItemRarity rarity) const
{
    const auto found = std::ranges::find(attributes, rarity, &Attribute::attributeRarity);
    return found == attributes.end() ? nullptr : found->attributeConfig;
}

void ItemConfig::Validate() const
{
    Require(statsConfigs.size() <= maxStats, "statsConfigs", "an item has two stats at most");
    // Compares two truths, so it fails both for a pet with a model and for another item without
    // one.
    Require(IsPet() == wornModel.empty(), "wornModel", "is for every item but a pet");
    ValidateAttribute();
}

void ItemConfig::ValidateAttribute() const
{
    for (const Attribute& attribute : attributes) {
        Require(attribute.attributeConfig != nullptr, "attributes", "each needs an attributeConfig");
        // The attribute counts itself, so 1 means that no other shares its rarity.
        Require(std::ranges::count(attributes, attribute.attributeRarity, &Attribute::attributeRarity) == 1,
                "attributes", "Some attributes has same rarity!");
    }
}

std::vector<const AttributeConfig*>
ItemSystemHelpers::GetActiveAttributesConfigs(std::span<const Attribute> attributesByRarity, ItemRarity currentRarity)
{
    std::vector<const AttributeConfig*> active;
    for (const Attribute& attribute : attributesByRarity)
        if (attribute.IsActiveAt(currentRarity))
            active.push_back(attribute.attributeConfig);
    return active;
}

} // namespace sawline
