/*
 * Builds the item steps, gives each a hint on the screen where it is needed, and connects them to
 * the panels they watch. Steps that others refer to are built first, so the order of building is
 * not the order of showing. Two steps are goals, opening the chest and equipping the item; the
 * others only lead to them and are marked as shown when their goal finishes.
 */
#include "ui/tutorials/items/ItemTutorials.h"

#include "items/inventory/InventoryPanel.h"
#include "items/inventory/InventoryScreen.h"
#include "items/inventory/InventorySoundtrackTrigger.h"
#include "items/lootbox/offers/ShopLootboxButton.h"
#include "items/lootbox/show/SingleItemLootboxPanel.h"
#include "items/popup/ItemInfoPopup.h"
#include "items/shop/ShopPanel.h"
#include "items/shop/ShopScreen.h"
#include "ui/hud/Hud.h"
#include "ui/tutorials/TutorialSteps.h"
#include "ui/tutorials/items/EquipmentTutorials.h"
#include "ui/tutorials/items/ShopTutorials.h"

namespace sawline {

namespace {

constexpr float popupDarkness = 0.5f; // the item can still be read about

// The hint is added to the given screen, not to the step's own parent, so it belongs to the panel
// it explains. Without orders it takes the default ones.
template<class Step>
Step& AddStep(SceneObject& parent, const TutorialStepConfig& config, Parent screen, const HintOrders& orders = {})
{
    Step& step = AddTutorialStep<Step>(parent, config);
    step.hint = AddControlHint(screen, config.hint, orders);
    return step;
}

// A game that starts again has no screen open, so a step that only opens one comes back until the goal is reached.
void RepeatUntil(TutorialBase& goal, TutorialBase& leadIn)
{
    // With the flag off, a normal end leaves no key. The goal's finish event writes it instead, so
    // a game closed between the two shows the lead-in again. A lead-in that finds itself already
    // learnt turns the flag back on and is marked at once.
    leadIn.DisableShowingInTheNextScene = false;
    AddWiring(goal, [leadIn = Ref(leadIn)](TutorialBase& step) {
        step.OnFinishEvent.Subscribe(*leadIn, [leadIn] { leadIn->SetDisplayedPreviously(1); });
    });
}

} // namespace

std::vector<Ref<TutorialBase>> BuildItemTutorials(SceneObject& parent, const OnboardingTargets& targets)
{
    const auto& config = Config<TutorialsConfig>();
    ShopPanel& shop = targets.shop.panel;
    InventoryPanel& inventory = targets.inventory.panel;
    ItemInfoPopup& popup = targets.inventory.itemInfoPopup;

    auto& openLootbox = AddStep<OpenLootboxTutorial>(parent, config.openLootbox, shop);
    // As a child of the scrolled content, the hand moves along with the chest it points at.
    openLootbox.hint.interactiveHand->Object().SetParent(shop.scrollRect->content->Object(), Keep::LocalPlacement);
    openLootbox.smallLootboxButton = targets.shop.smallLootboxButton.lootboxButton;
    openLootbox.lootboxPanel = targets.shop.singleItemLootboxPanel;

    auto& openShop = AddStep<OpenShopTutorial>(parent, config.openShop, targets.hud.safeArea);
    openShop.shopPanel = shop;
    openShop.openLootboxTutorial = openLootbox;
    RepeatUntil(openLootbox, openShop);

    // Consecutive orders starting at the one meant for tutorials over this popup, so no two parts
    // of the hint share an order.
    constexpr int overPopup = SortingOrder::tutorialOverItemPopup;
    auto& equip =
        AddStep<EquipItemTutorial>(parent, config.equipItem, popup, {overPopup, overPopup + 1, overPopup + 2});
    equip.hint.fadeMask->darkness = popupDarkness;
    equip.itemInfoPopup = popup;

    auto& openInventory = AddStep<OpenInventoryTutorial>(parent, config.openInventory, targets.hud.safeArea);
    openInventory.shopPanel = shop;
    openInventory.singleItemLootboxPanel = targets.shop.singleItemLootboxPanel;
    openInventory.inventoryPanel = inventory;
    openInventory.inventorySoundtrack = inventory.openInventoryButton->Object().Get<InventorySoundtrackTrigger>();
    openInventory.equipItemTutorial = equip;
    RepeatUntil(equip, openInventory);

    auto& clickItem = AddStep<ClickItemTutorial>(parent, config.clickItem, inventory);
    clickItem.inventoryPanel = inventory;
    clickItem.itemInfoPopup = popup;
    clickItem.equipItemTutorial = equip;
    // The equip step now has two lead-ins, and its one finish marks them both.
    RepeatUntil(equip, clickItem);

    // The provider walks the list in this order, so each lead-in must stand before its goal.
    return {openShop, openLootbox, openInventory, clickItem, equip};
}

} // namespace sawline
