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

// A step with its hint on that screen; the wiring sets the rest.
template<class Step, std::invocable<Step&> Wiring>
Step& AddStep(SceneObject& parent, const TutorialStepConfig& config, Parent screen, Wiring wiring,
              const HintOrders& orders = {})
{
    const ControlHint hint = AddControlHint(screen, config.hint, orders);
    return AddTutorialStep<Step>(parent, config, [hint, wiring](Step& step) {
        step.hint = hint;
        wiring(step);
    });
}

// A game that starts again has no screen open, so a step that only opens one comes back until the goal is reached.
void RepeatUntil(TutorialBase& goal, TutorialBase& leadIn)
{
    AddWiring(leadIn, [](TutorialBase& step) { step.DisableShowingInTheNextScene = false; });
    AddWiring(goal, [leadIn = Ref(leadIn)](TutorialBase& step) {
        step.OnFinishEvent.Subscribe(*leadIn, [leadIn] { leadIn->SetDisplayedPreviously(1); });
    });
}

} // namespace

std::vector<Ref<TutorialBase>> BuildItemTutorials(SceneObject& parent, const OnboardingTargets& targets)
{
    const auto& config = Config<TutorialsConfig>();
    const Ref shop = targets.shop.panel;
    const Ref inventory = targets.inventory.panel;
    const Ref popup = targets.inventory.itemInfoPopup;
    const Ref lootboxPanel = targets.shop.singleItemLootboxPanel;

    const auto wireOpenLootbox = [button = targets.shop.smallLootboxButton.lootboxButton,
                                  lootboxPanel](OpenLootboxTutorial& step) {
        step.smallLootboxButton = button;
        step.lootboxPanel = lootboxPanel;
    };
    auto& openLootbox = AddStep<OpenLootboxTutorial>(parent, config.openLootbox, *shop, wireOpenLootbox);
    openLootbox.hint.interactiveHand->Object().SetParent(shop->scrollRect->content->Object(), Keep::LocalPlacement);

    const auto wireOpenShop = [shop, openLootbox = Ref(openLootbox)](OpenShopTutorial& step) {
        step.shopPanel = shop;
        step.openLootboxTutorial = openLootbox;
    };
    auto& openShop = AddStep<OpenShopTutorial>(parent, config.openShop, targets.hud.safeArea, wireOpenShop);
    RepeatUntil(openLootbox, openShop);

    constexpr int overPopup = SortingOrder::tutorialOverItemPopup;
    const auto wireEquip = [popup](EquipItemTutorial& step) { step.itemInfoPopup = popup; };
    auto& equip = AddStep<EquipItemTutorial>(parent, config.equipItem, *popup, wireEquip,
                                             {overPopup, overPopup + 1, overPopup + 2});
    equip.hint.fadeMask->darkness = popupDarkness;

    const Ref soundtrack = inventory->openInventoryButton->Object().Get<InventorySoundtrackTrigger>();
    const auto wireOpenInventory = [shop, lootboxPanel, inventory, soundtrack,
                                    equip = Ref(equip)](OpenInventoryTutorial& step) {
        step.shopPanel = shop;
        step.singleItemLootboxPanel = lootboxPanel;
        step.inventoryPanel = inventory;
        step.inventorySoundtrack = soundtrack;
        step.equipItemTutorial = equip;
    };
    auto& openInventory =
        AddStep<OpenInventoryTutorial>(parent, config.openInventory, targets.hud.safeArea, wireOpenInventory);
    RepeatUntil(equip, openInventory);

    const auto wireClickItem = [inventory, popup, equip = Ref(equip)](ClickItemTutorial& step) {
        step.inventoryPanel = inventory;
        step.itemInfoPopup = popup;
        step.equipItemTutorial = equip;
    };
    auto& clickItem = AddStep<ClickItemTutorial>(parent, config.clickItem, *inventory, wireClickItem);
    RepeatUntil(equip, clickItem);

    return {openShop, openLootbox, openInventory, clickItem, equip};
}

} // namespace sawline
