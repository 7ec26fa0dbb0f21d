/*
 * Shows one of three price lines on a lootbox's button and colours the button to match.
 * AddLootboxPrices builds all three lines once; RefreshPriceContents then fills in the number and
 * leaves only the line of the given type active. A change in the player's gems touches the colour
 * alone.
 */
#include "items/lootbox/offers/LootboxPriceController.h"

#include "items/shop/marks/ShopNotification.h"
#include "persistence/wallet/Inventory.h"
#include "ui/kit/Kit.h"

namespace sawline {

void LootboxPriceController::RefreshPriceContents(LootboxPriceContentType type, int price)
{
    using enum LootboxPriceContentType;
    // Must be set before RefreshTone, which reads it here and again whenever the gems change.
    shownType = type;
    UpdateLootboxPrice(type, price);
    if (!lootboxConfig.isMultipleItemsChest)
        shopNotification->SetActiveNotificationMark(type != Gems);

    gemPriceContent->SetActive(type == Gems);
    keyPriceContent->SetActive(type == Keys);
    freeClaimContent->SetActive(type == FreeClaim);
    RefreshTone();
}

void LootboxPriceController::OnFirstFrame()
{
    // Gems are also earned and spent elsewhere; without this the button would keep an outdated
    // colour.
    Inventory::Shared().gems.OnValueChanged.Subscribe(*this, &LootboxPriceController::RefreshTone);
}

// A free claim has no number, so its price is ignored.
void LootboxPriceController::UpdateLootboxPrice(LootboxPriceContentType type, int price) const
{
    if (type == LootboxPriceContentType::Keys)
        keysPriceText->text = ToText(price);
    else if (type == LootboxPriceContentType::Gems)
        gemsPriceText->text = ToText(price);
}

void LootboxPriceController::RefreshTone() const
{
    using enum LootboxPriceContentType;
    // Only a gem price can be out of reach: at a price of 100, 99 gems give grey and 100 give
    // green.
    const bool isOutOfReach = shownType == Gems && Inventory::Shared().gems.Value() < lootboxConfig.lootboxPrice;
    button->SetTone(shownType == FreeClaim ? Tone::Gold : isOutOfReach ? Tone::Grey : Tone::Green);
}

LootboxPriceController& AddLootboxPrices(ThemedButton& button, const LootboxConfig& lootbox)
{
    auto& prices = button.Object().Add<LootboxPriceController>(lootbox);
    prices.button = button;

    const PriceLine gems = AddPriceLine(*button.face, "gem");
    prices.gemPriceContent = gems.object;
    prices.gemsPriceText = gems.label;
    const PriceLine keys = AddPriceLine(*button.face, "key");
    prices.keyPriceContent = keys.object;
    prices.keysPriceText = keys.label;
    prices.freeClaimContent = AddLabel(*button.face, "FREE", Place::Fill(), {TextRole::Heading}).Object();

    prices.shopNotification = button.Object().Add<ShopNotification>(AddNotificationMark(*button.image));
    return prices;
}

} // namespace sawline
