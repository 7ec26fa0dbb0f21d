/*
 * Assembles the shop under one parent and wires its controllers to each other and to the HUD. The
 * panel comes first, then navigation and the blocks, which need it, and then the passes that
 * search the finished panel for buttons and notifications. The HUD's shop button, its redirects,
 * the skip-it offer popup and the lootbox opening screens follow. The result holds references to
 * objects that live in the scene.
 */
#include "items/shop/ShopScreen.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/UIParticle.h"
#include "items/inventory/InventorySoundtrackTrigger.h"
#include "items/lootbox/LootboxController.h"
#include "items/lootbox/offers/ShopLootboxButton.h"
#include "items/lootbox/show/SingleItemLootboxPanel.h"
#include "items/shop/ShopBlocks.h"
#include "items/shop/ShopButtonAnimator.h"
#include "items/shop/ShopInteractionContoller.h"
#include "items/shop/ShopNavigationController.h"
#include "items/shop/ShopPanel.h"
#include "items/shop/marks/ShopNotification.h"
#include "items/shop/products/PurchaseCompletionPopup.h"
#include "items/shop/redirects/HudRedirects.h"
#include "items/shop/redirects/SkipItPopups.h"
#include "items/shop/redirects/TutorialDependantUI.h"
#include "ui/hud/Hud.h"
#include "ui/hud/WalletAnimationHandler.h"
#include "ui/panels/OverlayCanvasController.h"

namespace sawline {

namespace {

constexpr float walletsHeight = 104;

ShopPanel& AddShopPanel(const Frame& frame, const Hud& hud)
{
    // The shop is built hidden and deaf to touches; the first fade of ShopPanel brings it up.
    frame.group.alpha = 0;
    frame.group.SetTouchable(false);
    LinearLayout& wallets = AddRow(frame.content, Place::Top(Sizes::pill.y), Space::huge);
    for (const CurrencyType currency : {CurrencyType::Keys, CurrencyType::Gems})
        AddWallet(wallets, currency, Place::Sized(Sizes::pill));

    auto& panel = frame.object.Add<ShopPanel>();
    panel.overlayCanvasController = hud.overlays;
    panel.canvasVisibilityController = frame.visibility;
    panel.contentCanvasGroup = frame.group;
    // The list begins 104 below the top of the frame's content, which leaves the row of wallets
    // free.
    panel.scrollRect = AddScrollView(frame.content, "ShopScroll", Place::Fill({.top = walletsHeight}));
    ParticleSystem& twinkles = AddUIParticles(frame.title, "shop/Twinkles");
    // Matches a panel that is not showing; from here on SetShowing switches the particles.
    twinkles.SetEnabled(false);
    panel.uiParticles = {twinkles};
    panel.exitButton = frame.closeButton;
    panel.exitButton->Object().Add<InventorySoundtrackTrigger>(false);
    return panel;
}

ShopNavigationController& AddNavigation(ShopPanel& panel)
{
    auto& navigation = panel.Object().Add<ShopNavigationController>();
    navigation.shopPanel = panel;
    navigation.scrollRect = panel.scrollRect;
    navigation.blockPanel = AddRectWith<Control>(panel, "BlockPanel", Place::Fill()).Object();
    navigation.blockPanel->Get<Control>().interactable = false;
    // Off until a scroll begins. ScrollTo switches it on and, at its end, off again.
    navigation.blockPanel->SetActive(false);
    return navigation;
}

void AddShopButton(ShopPanel& panel, const Hud& hud)
{
    ThemedButton& button = AddHudButton(hud.shop, "Shop", "shop", Tone::Orange, std::nullopt);
    AddShopButtonShine(button);
    HoldBackUntilMergeTutorial(button.Object());
    panel.openButton = button;

    auto& marks = panel.Object().Add<ShopNotificationController>();
    marks.shopButtonNotification = {AddNotificationMark(*button.image)};
    // Collects the marks that exist at this moment, so the blocks must have been added before. A
    // notification added later would be missed by DisableNotificationMarksUI, though it would
    // still be counted.
    for (ShopNotification* notification : panel.Object().AllInChildren<ShopNotification>())
        marks.shopNotifications.emplace_back(notification);
}

void AddInteractionLock(const ShopPanel& panel, const Button& exempt)
{
    auto& lock = panel.Object().Add<ShopInteractionContoller>();
    lock.scrollRect = panel.scrollRect;
    // Also a one-time search: a button added to the panel after this call stays usable while the
    // shop is locked.
    for (Button* button : panel.Object().AllInChildren<Button>())
        if (button != &exempt)
            lock.buttons.emplace_back(button);
}

} // namespace

ShopScreen BuildShopScreen(SceneObject& parent, const Hud& hud)
{
    const Frame frame = AddFullScreen(parent, "ShopPanel", {.title = "Shop"});
    ShopPanel& panel = AddShopPanel(frame, hud);
    // AddNavigation is called as an argument, so the navigation exists before the blocks are
    // built.
    const LootboxOffers offers = AddShopBlocks(AddNavigation(panel), frame.group, BuildPurchaseCompletionPopup(parent));
    AddInteractionLock(panel, *offers.small.lootboxButton);

    AddShopButton(panel, hud);
    BuildHudRedirects(parent, hud);
    BuildSkipItOfferPopup(parent);
    const LootboxController& lootboxes = BuildLootboxOpening(parent, hud.overlays);
    return {panel, offers.small, *lootboxes.singleItemLootboxPanel};
}

} // namespace sawline
