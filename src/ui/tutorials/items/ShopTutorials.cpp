/*
 * Leads the player into the shop and then to the small chest. The first step ends when the shop is
 * showing, the second when the loot box panel is. Both are skipped once a loot box has been
 * purchased.
 */
#include "ui/tutorials/items/ShopTutorials.h"

#include "items/lootbox/LootboxPurchaseTracker.h"
#include "items/shop/ShopInteractionContoller.h"
#include "items/shop/ShopNavigationController.h"
#include "items/shop/ShopPanel.h"
#include "persistence/wallet/Inventory.h"
#include "ui/panels/UIPanel.h"

namespace sawline {

bool OpenShopTutorial::IsAlreadyLearnt() const
{
    return LootboxPurchaseTracker::IsLootboxPurchased() || openLootboxTutorial->IsDisplayedPreviously();
}

Routine OpenShopTutorial::Teach()
{
    // A key is given only when there is none, so a step that is shown again does not pile them up.
    if (auto& keys = Inventory::Shared().lootboxKeys; keys.Value() <= 0)
        keys.Add(1, CurrencyChangesSource);
    hint.Show(*shopPanel->openButton);

    co_await Until([this] { return shopPanel->IsShowing(); });
    Complete(AnalyticsHandler::TutorialType::OpenShop);
}

bool OpenLootboxTutorial::IsAlreadyLearnt() const
{
    return LootboxPurchaseTracker::IsLootboxPurchased();
}

Routine OpenLootboxTutorial::Teach()
{
    // The shop is locked before it moves to the chests, and stays so until Finish.
    ShopInteractionContoller::Instance->UpdateShopInteractivity(false);
    ShopNavigationController::Instance->Navigate(ShopBlockType::Lootboxes);
    hint.fadeMask->Highlight(RectTransform::Of(*smallLootboxButton->Object().Parent())); // the chest's whole card
    hint.interactiveHand->Show(smallLootboxButton->GetRect());

    co_await Until([this] { return lootboxPanel->IsShowing(); });
    Complete(AnalyticsHandler::TutorialType::OpenFreeLootbox);
}

void OpenLootboxTutorial::Finish()
{
    InventoryTutorialBase::Finish();
    // This also runs when the step skips itself, and then the shop is simply set to interactive
    // without having been locked.
    ShopInteractionContoller::Instance->UpdateShopInteractivity(true);
}

} // namespace sawline
