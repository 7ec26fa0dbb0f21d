/*
 * Takes the player from the level into the inventory, from there into an item's popup, and on to
 * putting the item on. Each step points its hint at one button and then waits for a panel to open
 * or close, not for the tap itself, before it reports and ends. A step whose screen is not in the
 * expected state ends itself without a report, so the sequence goes on.
 */
#include "ui/tutorials/items/EquipmentTutorials.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "items/inventory/InventoryPanel.h"
#include "items/inventory/InventorySoundtrackTrigger.h"
#include "items/inventory/ItemView.h"
#include "items/model/ItemsInteractionTracker.h"
#include "items/popup/ItemInfoPopup.h"
#include "items/shop/ShopPanel.h"
#include "progression/features/FeaturesUnlocker.h"

namespace sawline {

using ItemsInteractionTracker::IsItemWasWornAtLeastOneTime;

bool OpenInventoryTutorial::IsAlreadyLearnt() const
{
    // The equip step's key counts too, so a player who was led through to the end is not led in
    // again.
    return IsItemWasWornAtLeastOneTime() || equipItemTutorial->IsDisplayedPreviously();
}

Routine OpenInventoryTutorial::Teach()
{
    FeaturesUnlocker::UnLock(UnLockableFeatureType::Inventory);

    // Otherwise the pause and the hidden HUD may belong to another screen.
    if (shopPanel->IsShowing()) {
        shopPanel->CloseForced();
        // The canvases are given back only once the loot box panel has gone as well.
        co_await Until([this] { return !singleItemLootboxPanel->IsShowing(); });
        shopPanel->ReturnCanvasesStates();
    }
    hint.Show(*inventoryPanel->openInventoryButton);
    inventorySoundtrack->TriggerSoundtrack();

    co_await Until([this] { return inventoryPanel->IsShowing(); });
    Complete(AnalyticsHandler::TutorialType::OpenInventory);
}

bool ClickItemTutorial::IsAlreadyLearnt() const
{
    return IsItemWasWornAtLeastOneTime() || equipItemTutorial->IsDisplayedPreviously();
}

Routine ClickItemTutorial::Teach()
{
    // With nothing to tap, or with the inventory left already, there would be no way on.
    const ItemView* cell = inventoryPanel->contentTransform->FindInChildren<ItemView>();
    if (!cell || !inventoryPanel->IsShowing()) {
        // Ending the step runs Finish but does not stop this routine, hence the return.
        EndTutorial();
        co_return;
    }
    // With scrolling and closing locked, the chosen cell stays where the hint points. Finish
    // undoes both, whichever way the step ends.
    SetInventoryFree(false);
    inventoryPanel->scroll->SetVerticalPosition(1);
    hint.Show(*cell->itemButton);

    co_await Until([this] { return itemInfoPopup->IsShowing; });
    Complete(AnalyticsHandler::TutorialType::OpenItemPopup);
}

void ClickItemTutorial::Finish()
{
    SetInventoryFree(true);
    InventoryTutorialBase::Finish();
}

void ClickItemTutorial::SetInventoryFree(bool isFree) const
{
    inventoryPanel->scroll->vertical = isFree;
    inventoryPanel->closeInventoryButton->interactable = isFree;
}

bool EquipItemTutorial::IsAlreadyLearnt() const
{
    return IsItemWasWornAtLeastOneTime();
}

Routine EquipItemTutorial::Teach()
{
    // The step before has found no item.
    if (!itemInfoPopup->IsShowing) {
        EndTutorial();
        co_return;
    }
    hint.Show(*itemInfoPopup->putOnButton);

    // The step watches for the popup to close, not for the item to be worn.
    co_await Until([this] { return !itemInfoPopup->IsShowing; });
    Complete(AnalyticsHandler::TutorialType::EquipItem);
}

} // namespace sawline
