/*
 * Runs one opening from loot to save request. HandleLootboxOpening has the matching factory create
 * the loot, hands it to the matching panel, then records the purchase, unlocks the inventory and
 * sends the request. CurrentLootbox ties the steps together: it picks both the factory and the
 * panel, also later when the chest asks for the next item.
 */
#include "items/lootbox/LootboxController.h"

#include "items/lootbox/LootboxPurchaseTracker.h"
#include "items/lootbox/show/LootboxAnimator.h"
#include "items/lootbox/show/MultipleItemsLootboxPanel.h"
#include "items/lootbox/show/SingleItemLootboxPanel.h"
#include "persistence/PersistenceManager.h"
#include "persistence/wallet/Inventory.h"
#include "progression/features/FeaturesUnlocker.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "ui/panels/OverlayCanvasController.h"

namespace sawline {

bool LootboxController::CanOpenLootbox() const
{
    return !singleItemLootboxPanel->IsShowing() && !multipleItemsLootboxPanel->IsShowing();
}

void LootboxController::HandleLootboxOpening(const LootboxConfig& lootboxConfig, LootboxType lootboxType)
{
    // A refused call leaves no trace: no report, no loot and no change of CurrentLootbox.
    if (!CanOpenLootbox())
        return;

    AnalyticsHandler::ReportLootboxPurchase(ToText(lootboxType));
    // Has to be set before the next line, where both lookups read it.
    CurrentLootbox = &lootboxConfig;
    CurrentPanel().TryShow(CurrentFactory().CreateLoot(lootboxConfig), lootboxType);

    LootboxPurchaseTracker::TrackLootboxPurchase();
    FeaturesUnlocker::UnLock(UnLockableFeatureType::Inventory);
    // Comes last, when the loot and the unlock are already in place.
    PersistenceManager::Instance->SendDeinitializationRequest(Inventory::Shared());
}

void LootboxController::ShowNextLootItem() const
{
    CurrentPanel().ShowNextLootItem();
}

LootFactory& LootboxController::CurrentFactory()
{
    // Needs an earlier opening, as the pointer starts out null.
    if (CurrentLootbox->isMultipleItemsChest)
        return multipleItemLootFactory;
    return singleItemLootFactory;
}

LootboxPanel& LootboxController::CurrentPanel() const
{
    if (CurrentLootbox->isMultipleItemsChest)
        return *multipleItemsLootboxPanel;
    return *singleItemLootboxPanel;
}

LootboxController& BuildLootboxOpening(SceneObject& parent, OverlayCanvasController& overlays)
{
    auto& controller = parent.AddChildWith<LootboxController>("LootboxController");
    SceneObject& object = controller.Object();
    LootboxAnimator& chests = BuildLootboxStage(object);
    auto& cards = AddRectWith<LootViewsPool>(chests, "LootViewsPool", {}, BuildLootView);

    controller.singleItemLootboxPanel = BuildSingleItemLootboxPanel(object);
    controller.multipleItemsLootboxPanel = BuildMultipleItemsLootboxPanel(object);
    // Both panels must exist as children by now, since the search finds them there to give them
    // the same cards and chests.
    for (LootboxPanel* panel : object.AllInChildren<LootboxPanel>()) {
        panel->lootViewsPool = cards;
        panel->lootboxAnimator = chests;
        panel->overlayCanvasController = overlays;
    }
    return controller;
}

} // namespace sawline
