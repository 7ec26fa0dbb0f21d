/*
 * Runs the confirmation that takes an item back to level 1 and returns its blueprints. TryShow
 * keeps the item and fills the tiles, and each way out passes through TryHide, which brings the
 * item popup back for that same item. TryShow must therefore come before the other calls.
 */
#include "items/popup/RollbackPopup.h"

#include "core/audio/AudioService.h"
#include "items/blueprints/BlueprintsStorage.h"
#include "items/model/Item.h"
#include "items/model/ItemIcons.h"
#include "items/popup/ItemInfoPopup.h"
#include "targeting/analytics/AnalyticsHandler.h"

namespace sawline {

void RollbackPopup::OnFirstFrame()
{
    rollbackButton->OnClick.Subscribe(*this, &RollbackPopup::RollbackItem);
    exitButton->OnClick.Subscribe(*this, &RollbackPopup::TryHide);
    backgroundExitButton->OnClick.Subscribe(*this, &RollbackPopup::TryHide);
}

void RollbackPopup::TryShow(Item& item)
{
    AnalyticsHandler::ReportItemRollbackPopupOpened();
    // Shares ownership, so the item outlives the popup's use of it; shared_from_this needs an item
    // already held by a shared_ptr. GetRollbackAmount reads this field, so it is set first.
    referenceItem = item.shared_from_this();
    before.Show(item);
    after.Show(item.itemConfig, item.ItemRarity(), "LV.1");
    refund.Show(item.ItemType(), GetRollbackAmount());
    backgroundPatternImage->sprite = ItemTypeIconContainer::GetItemTypePatternIcon(item.ItemType());
    AudioService::Instance->PlaySfx(SfxTypeID::PopupOpen);
    content->Enable();
}

void RollbackPopup::TryHide()
{
    AnalyticsHandler::ReportItemRollbackPopupClosed();
    content->Disable();
    itemInfoPopup->TryShow(*referenceItem, true);
}

int RollbackPopup::GetRollbackAmount() const
{
    return referenceItem->SpentBlueprints();
}

void RollbackPopup::RollbackItem()
{
    Item& item = *referenceItem;
    // The level and the amount are read before the roll-back changes the item. From level 5, the 5
    // is kept for the animation to count down from.
    const int level = item.ItemLevel();
    const int amount = GetRollbackAmount();
    AnalyticsHandler::ReportItemRollback(item.ItemName(), item.ItemType(), ToText(item.ItemRarity()), level, amount);
    BlueprintsStorage::Instance->IncreaseBlueprintsCount(item.ItemType(), amount);
    item.RollbackItemUpgrades();

    AudioService::Instance->PlaySfx(SfxTypeID::RollbackItem);
    TryHide();
    itemInfoPopup->PlayRollbackAnimation(level);
}

} // namespace sawline
