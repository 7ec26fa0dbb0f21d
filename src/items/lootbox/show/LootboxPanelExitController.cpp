/*
 * Offers the ways out when a box has been shown, and handles buying another of the same kind.
 * DisplayExitOptions and TryPurchaseLootbox both read the current box from LootboxController and
 * ask PaymentFor what it costs, so the price on show and the price charged follow one rule. A
 * tutorial box gets the plain exit alone. Both exit buttons close the panel in the same way, and
 * the options stay hidden from the first frame until they are asked for.
 */
#include "items/lootbox/show/LootboxPanelExitController.h"

#include "core/audio/AudioService.h"
#include "items/lootbox/LootboxController.h"
#include "items/lootbox/show/QuickPurchaseLootboxButton.h"
#include "items/widgets/SimpleHorizontalSizeFitter.h"
#include "persistence/wallet/Inventory.h"
#include "ui/hud/WalletAnimationHandler.h"
#include "ui/kit/Kit.h"
#include "ui/panels/UIPanel.h"

namespace sawline {

namespace {

constexpr auto CurrencyChangesSource = "lootbox_exit_screen_purchase";

// What one more of the current box costs: a key if the player has one that fits, otherwise gems.
struct Payment {
    // Reads the counter anew on each call, so the answer follows the balance: with a price of 80,
    // 79 gems are too few and 80 are enough.
    bool IsAffordable() const { return counter.Value() >= price; }

    // A reference to the wallet's own counter, so spending through it changes the real balance.
    LongtermGenericCounterInt& counter;
    int price;
    bool isKey;
};

Payment PaymentFor(const LootboxConfig& lootbox)
{
    Inventory& inventory = Inventory::Shared();
    // A key goes before gems, even when there are gems enough. Since at least one key is there,
    // this payment of 1 is affordable when it is made.
    if (lootbox.isUnlockedByKey && inventory.lootboxKeys.Value() > 0)
        return {inventory.lootboxKeys, 1, true};
    return {inventory.gems, lootbox.lootboxPrice, false};
}

Place ButtonPlace(float offset)
{
    // The width is 440, so offsets of -240 and 240 cover -460 to -20 and 20 to 460, leaving a gap
    // of 40 between the two buttons.
    return Place::At(Anchor::center, {440, 184}, {offset, -840});
}

} // namespace

void LootboxPanelExitController::DisplayExitOptions() const
{
    const LootboxConfig& lootbox = *LootboxController::Instance->CurrentLootbox;
    if (lootbox.isTutorialItemChest)
        return exitContent->SetActive(true);

    const Payment payment = PaymentFor(lootbox);
    quickPurchaseContent->SetActive(true);
    // Both price lines lie on the same spot of the button, so exactly one may be on.
    keyPriceContent->SetActive(payment.isKey);
    gemPriceContent->SetActive(!payment.isKey);
    quickPurchaseLootboxButton->SetLootboxPrice(lootbox.lootboxPrice);
    // Comes after the price has been set and its line switched on, because the fitted width
    // depends on the text.
    if (!payment.isKey)
        gemPriceContentFitter->AdjustSize();
    quickPurchaseLootboxButton->UpdateButtonState(payment.IsAffordable());
    if (payment.IsAffordable())
        quickPurchaseLootboxButton->PlayInteractionAllowedAnim();
}

void LootboxPanelExitController::HideExitOptions() const
{
    quickPurchaseContent->SetActive(false);
    exitContent->SetActive(false);
}

void LootboxPanelExitController::TryPurchaseLootbox() const
{
    const LootboxConfig& lootbox = *LootboxController::Instance->CurrentLootbox;
    // Worked out again at the press instead of being kept from DisplayExitOptions, as the balance
    // may have changed since.
    const Payment payment = PaymentFor(lootbox);
    // The panel stays open here, so the player can still leave by the other button.
    if (!payment.IsAffordable()) {
        AudioService::Instance->PlaySfx(SfxTypeID::ButtonNotAvailable);
        quickPurchaseLootboxButton->PlayInteractionForbiddenAnim();
        return;
    }

    lootboxPanel->TryHide();
    LootboxController::Instance->HandleLootboxOpening(lootbox, lootbox.lootboxType);
    payment.counter.TrySpend(payment.price, fmt::format("{0}_{1}", ToText(lootbox.lootboxType), CurrencyChangesSource));
}

void LootboxPanelExitController::OnFirstFrame()
{
    for (const Ref<Button>& button : {exitButton, quickPurchaseExitButton})
        button->OnClick.Subscribe(*this, [this] { lootboxPanel->TryHide(); });
    quickPurchaseLootboxButton->OnClick.Subscribe(*this, &LootboxPanelExitController::TryPurchaseLootbox);
    // The builder leaves both groups switched on, so they are hidden here.
    HideExitOptions();
}

LootboxPanelExitController& BuildLootboxExitOptions(RectTransform& area, UIPanel& lootboxPanel)
{
    constexpr float offset = 240;

    auto& exits = AddRectWith<LootboxPanelExitController>(area, "ExitOptions", Place::Fill());
    exits.lootboxPanel = lootboxPanel;
    exits.exitButton = AddCollectButton(exits);
    exits.exitContent = exits.exitButton->Object();

    RectTransform& offer = AddRect(exits, "QuickPurchase");
    exits.quickPurchaseContent = offer.Object();
    exits.quickPurchaseExitButton = AddCollectButton(offer, -offset);
    AddWallet(offer, CurrencyType::Keys, Place::At(Anchor::center, {200, 72}, {-350, -696}));
    AddWallet(offer, CurrencyType::Gems, Place::At(Anchor::center, {200, 72}, {360, -696}));

    auto& again = AddButton<QuickPurchaseLootboxButton>(offer, "OpenAgain", ButtonPlace(offset), {.sound = {}});
    AddLabel(*again.face, "Open again", Place::Top(54, Insets::Sides(Space::small, Space::tiny)));
    const PriceLine gems = AddPriceLine(*again.face, "gem", Place::Fill({.top = 56}));
    const PriceLine key = AddPriceLine(*again.face, "key", Place::Fill({.top = 56}));
    // Fixed text, which has to agree with the price of one key in PaymentFor.
    key.label.text = "1";
    // The button writes its price into the gem line; the key line never changes.
    again.buttonText = gems.label;
    exits.quickPurchaseLootboxButton = again;
    exits.gemPriceContent = gems.object;
    auto& gemsFitter = gems.object.Add<SimpleHorizontalSizeFitter>();
    gemsFitter.spacing = Space::tiny;
    exits.gemPriceContentFitter = gemsFitter;
    exits.keyPriceContent = key.object;
    return exits;
}

Button& AddCollectButton(Parent area, float offset)
{
    return AddButton(area, "Collect", ButtonPlace(offset),
                     {.text = "Collect", .icon = "check", .tone = Tone::Blue, .sound = {}});
}

} // namespace sawline
