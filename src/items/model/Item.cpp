/*
 * Changes an item's level, worn state and tick, and passes the changes on to its cell, the
 * player's stats and analytics. The stats are a running sum: equipping adds the item's values,
 * unequipping takes them off, and a level change in between adds just the difference. What is
 * taken off therefore matches what was added only if the level of a worn item changes through
 * SetItemLevel without itemInit.
 */
#include "items/model/Item.h"

#include "items/blueprints/BlueprintsStorage.h"
#include "items/inventory/ItemView.h"
#include "items/model/ItemController.h"
#include "progression/stats/StatsController.h"
#include "targeting/analytics/AnalyticsHandler.h"

#include <fmt/core.h>

namespace sawline {

std::vector<const AttributeConfig*> Item::ActiveAttributes() const
{
    return ItemSystemHelpers::GetActiveAttributesConfigs(itemConfig.attributes, ItemRarity());
}

std::string Item::CurrentLevelText() const
{
    return fmt::format("LV.{0}", ItemLevel());
}

bool Item::HasEnoughBlueprints() const
{
    return BlueprintsStorage::Instance->GetBlueprintCount(ItemType()) >= UpgradePrice();
}

void Item::SetItemLevel(int level, bool itemInit)
{
    // Levels above the cap are cut to it: 15 asked of an item capped at 10 stores 10. There is no
    // lower bound here.
    const int previousLevel = std::exchange(itemData.ItemLevel, std::min(level, MaxLvl()));
    if (IsEquipped() && !itemInit)
        UpdateItemStat(previousLevel);
    itemView->RefreshItemGeneralView();
    OnItemLevelChanged.Raise();
}

void Item::MaxoutItemLevel(int maxLevel)
{
    if (!MaxLvlReached())
        SetItemLevel(maxLevel, false);
}

// Reads the new level from itemData, so the level must be stored before the call. If a stat is 12
// at the old level and 20 at the new one, it rises by 8; a rollback gives a negative change and
// takes the amount off.
void Item::UpdateItemStat(int previousLevel) const
{
    for (const StatsConfig* stat : StatsConfigs()) {
        const float change = stat->GetStat(ItemRarity(), ItemLevel()) - stat->GetStat(ItemRarity(), previousLevel);
        if (change > 0)
            StatsController::Instance->IncreaseStatValue(stat->statType, change);
        else
            StatsController::Instance->DecreaseStatValue(stat->statType, std::abs(change));
    }
}

void Item::HandleItemEquip(int slotIndex)
{
    // An item whose EquipState is already set is not reported again, but its stats are added
    // either way.
    if (!IsEquipped())
        AnalyticsHandler::ReportItemEquip(ItemName(), ToText(ItemRarity()), ItemLevel());
    itemData.EquipState = slotIndex;
    for (const StatsConfig* stat : StatsConfigs())
        StatsController::Instance->IncreaseStatValue(stat->statType, stat->GetStat(ItemRarity(), ItemLevel()));
}

void Item::HandleItemUnequip()
{
    AnalyticsHandler::ReportItemUnequip(ItemName(), ToText(ItemRarity()), ItemLevel());
    itemData.EquipState = ItemData::notEquipped;
    for (const StatsConfig* stat : StatsConfigs())
        StatsController::Instance->DecreaseStatValue(stat->statType, stat->GetStat(ItemRarity(), ItemLevel()));
}

void Item::SetActiveItemView(bool isActive, bool forceShowing) const
{
    itemView->Object().SetActive(isActive && (forceShowing || !IsEquipped()));
}

void Item::AddToDismantableGroup()
{
    SetSelected(true);
    ItemController::Instance->AddToDismantableGroup(*this);
}

void Item::RemoveFromDismantableGroup()
{
    SetSelected(false);
    ItemController::Instance->RemoveFromDismantableGroup(*this);
}

void Item::AddToMergeGroup()
{
    // The tick waits for the callback, so an item that gets no slot can stay unticked. The
    // dismantle group ticks at once.
    ItemController::Instance->TryIncludeItemToMergeSlot(*this, [this] { SetSelected(true); });
}

void Item::RemoveFromMergeGroup()
{
    ItemController::Instance->TryExcludeItemFromMergeSlot(*this);
}

void Item::SetSelected(bool isSelected)
{
    IsSelected = isSelected;
    itemView->UpdateCheckBox(isSelected);
}

} // namespace sawline
