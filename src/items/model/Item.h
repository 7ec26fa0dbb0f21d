#pragma once

#include "engine/scene/Event.h"
#include "items/model/ItemConfig.h"
#include "items/model/ItemUpgradesPricesConfig.h"
#include "persistence/wallet/ItemData.h"

namespace sawline {

class ItemEquipmentSlot;
class ItemView;

// One item that the player owns. Its cell shares it, so it stays readable for the rest of the level after it has been
// merged away or dismantled.
class Item : public Tracked, public std::enable_shared_from_this<Item> {
public:
    Item(const ItemConfig& config, const ItemData& data) : itemConfig(config), itemData(data) {}

    const ItemConfig& itemConfig;
    const ItemUpgradesPricesConfig& itemUpgradesPricesConfig = Config<ItemUpgradesPricesConfig>();
    ItemData itemData;
    Ref<ItemView> itemView;
    Ref<ItemEquipmentSlot> EquipmentSlot; // null while it is not worn

    Event<> OnItemLevelChanged;
    bool IsSelected = false; // in the merge or the dismantle tab
    int MergeSlotIndex = 0;

    // What it is.
    sawline::ItemRarity ItemRarity() const { return itemData.ItemRarity; }
    sawline::ItemType ItemType() const { return itemConfig.itemType; }
    int ItemID() const { return itemData.ItemID; }
    int ItemLevel() const { return itemData.ItemLevel; }
    bool IsEquipped() const { return itemData.IsEquipped(); }
    const std::vector<const StatsConfig*>& StatsConfigs() const { return itemConfig.statsConfigs; }
    std::vector<const AttributeConfig*> ActiveAttributes() const;

    // How it is shown. The player reads the display name; the other is for its cell's object and for analytics.
    const std::string& DisplayName() const { return itemConfig.ItemName(ItemRarity()); }
    std::string ItemName() const { return "Item " + DisplayName(); }
    std::string CurrentLevelText() const;
    const Sprite& ItemIcon() const { return itemConfig.ItemIcon(ItemRarity()); }
    Sprite ItemRarityIcon() const { return ItemConfig::GetItemRarityIcons(ItemRarity()); }

    // Levels and their prices.
    int MaxLvl() const { return GetMaxLvl(ItemRarity()); }
    static int GetMaxLvl(sawline::ItemRarity rarity) { return ItemConfig::GetMaxLevel(rarity); }
    bool MaxLvlReached() const { return ItemLevel() >= MaxLvl(); }
    int UpgradePrice() const { return GetUpgradePrice(ItemLevel()); }
    int GetUpgradePrice(int level) const { return itemUpgradesPricesConfig.GetUpgradePrice(level); }
    int GetRollbackBlueprintsAmount(int level) const { return itemUpgradesPricesConfig.GetTotalUpgradeCost(level); }
    int SpentBlueprints() const { return GetRollbackBlueprintsAmount(ItemLevel() - 1); }
    bool HasEnoughBlueprints() const;
    bool IsUpgradable() const { return !MaxLvlReached() && HasEnoughBlueprints(); }

    // Paying and refunding are the caller's. With `itemInit` the stats of a worn item are left alone.
    void SetItemLevel(int level, bool itemInit);
    void UpgradeItemLevel() { MaxoutItemLevel(ItemLevel() + 1); }
    void MaxoutItemLevel(int maxLevel);
    void RollbackItemUpgrades() { SetItemLevel(1, false); }

    // For the equipment controller.
    void HandleItemEquip(int slotIndex);
    void HandleItemUnequip();

    // A worn item's cell is left out of the grid unless it is forced.
    void SetActiveItemView(bool isActive, bool forceShowing = false) const;

    // Ticking it in the dismantle and merge tabs.
    void AddToDismantableGroup();
    void RemoveFromDismantableGroup();
    void DismantleItem() const { SetActiveItemView(false); }
    void AddToMergeGroup();
    void RemoveFromMergeGroup();
    void Clear() { SetSelected(false); }

private:
    void SetSelected(bool isSelected);
    void UpdateItemStat(int previousLevel) const;
};

using ItemList = std::vector<std::shared_ptr<Item>>;

} // namespace sawline
