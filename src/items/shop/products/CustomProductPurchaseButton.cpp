/*
 * Sells a bundle for gems and builds the card that it is sold from. A click either buys, which
 * spends the gems, credits every entry, saves and shows the popup, or leads the player to the gems
 * block. The price is redrawn whenever the gems change, so it shows at all times whether they
 * suffice. Cost and contents come from the product's config, to which the button holds a
 * reference.
 */
#include "items/shop/products/CustomProductPurchaseButton.h"

#include "core/animation/AnimationService.h"
#include "core/audio/AudioService.h"
#include "items/shop/ShopConfig.h"
#include "items/shop/ShopNavigationController.h"
#include "items/shop/ShopProductHighlighter.h"
#include "items/shop/products/PurchaseCompletionPopup.h"
#include "persistence/PersistenceManager.h"
#include "persistence/wallet/Inventory.h"
#include "train/loot/LootDataProvider.h"

namespace sawline {

namespace {

// Back to front.
std::vector<Vec2> HeapOffsets(int heapSize)
{
    if (heapSize == 1)
        return {{0, 0}};
    if (heapSize == 2)
        return {{-40, 8}, {40, -8}};
    // Any size other than 1 or 2 ends up here, as a heap of three. The middle icon comes last and
    // so lies in front of the two behind it.
    return {{-66, 16}, {66, 16}, {0, -16}};
}

} // namespace

void CustomProductPurchaseButton::OnClick()
{
    AnimationService::Instance->PlayAnimation(clickCache, button->GetTransform(), Config<ShopConfig>().clickAnimation);
    if (IsAffordable())
        BuyProduct();
    else
        OnCurrencyInsufficient();
}

// Needs no button, so loot can be credited in the same way from elsewhere. The placement name goes
// along with everything but coins.
void CustomProductPurchaseButton::ProvideProduct(LootType type, int quantity,
                                                 const std::string& analyticsObtainingPlacementName)
{
    Inventory& inventory = Inventory::Shared();
    switch (type) {
    case LootType::Gold:
        return inventory.coins.Add(quantity);
    case LootType::Gem:
        return inventory.gems.Add(quantity, analyticsObtainingPlacementName);
    case LootType::TNT:
        return inventory.tnt.Add(quantity, analyticsObtainingPlacementName);
    case LootType::Key:
        return inventory.lootboxKeys.Add(quantity, analyticsObtainingPlacementName);
    case LootType::Nitro:
        // Fuel is kept as a fraction, unlike the whole quantities of the other loot.
        return inventory.nitroFuel.Add(static_cast<float>(quantity), analyticsObtainingPlacementName);
    case LootType::Diamond:
    case LootType::Blueprint:
        // These two are dropped without a word, which is why CustomProductConfig::Validate refuses
        // them in a bundle.
        return;
    }
}

void CustomProductPurchaseButton::OnFirstFrame()
{
    if (productConfig.CanDisplayContentAsText)
        productContentTextField->text = productConfig.GetContentAsText();
    // Drawn once by hand, as the subscription below answers to later changes only.
    ShowPrice();
    Inventory::Shared().gems.OnValueChanged.Subscribe(*this, &CustomProductPurchaseButton::ShowPrice);
    button->OnClick.Subscribe(*this, &CustomProductPurchaseButton::OnClick);
}

void CustomProductPurchaseButton::ShowPrice() const
{
    button->ShowPrice(ToText(productConfig.Cost), IsAffordable());
}

bool CustomProductPurchaseButton::IsAffordable() const
{
    // The exact price is enough: 100 gems buy a bundle that costs 100.
    return Inventory::Shared().gems.Value() >= productConfig.Cost;
}

void CustomProductPurchaseButton::BuyProduct() const
{
    AudioService::Instance->PlaySfx(SfxTypeID::IAPPurchaseComplete);
    // Relies on OnClick having compared the balance with the cost just before. The gems go first,
    // so a bundle that itself holds gems cannot help to pay for itself.
    Inventory::Shared().gems.TrySpend(productConfig.Cost, productConfig.AnalyticsObtainingPlacementName);
    for (const CustomProductContentData& entry : productConfig.Content)
        ProvideProduct(entry.Type, entry.Quantity, productConfig.AnalyticsObtainingPlacementName);

    // The gems are on the disk already, but fuel and coins get there only with a save.
    PersistenceManager::Instance->ForceSave();

    // The popup has room for one kind of loot, so a bundle of several shows its first entry though
    // all of them were credited. front() needs the entry that Validate demands.
    const CustomProductContentData& first = productConfig.Content.front();
    purchaseCompletionPopup->Show(LootDataProvider::GetData(first.Type).Icon, first.Quantity);
}

void CustomProductPurchaseButton::OnCurrencyInsufficient()
{
    AudioService::Instance->PlaySfx(SfxTypeID::ButtonNotAvailable);
    // Opens nothing new here, as the shop is already showing; it scrolls to the gems and lets them
    // blink.
    ShopNavigationController::Instance->Navigate(ShopBlockType::Gems);
    Inventory::Shared().gems.InvokeValueInsufficient();
}

ShopProductHighlighter& AddProductCard(Parent parent, const Place& place, const CustomProductConfig& product,
                                       int heapSize, PurchaseCompletionPopup& popup)
{
    ShopProductHighlighter& card = AddHighlightedCard(parent, Tone::Panel, place);
    RectTransform& picture = AddRect(card, "Picture", Place::At(Anchor::top, {}, {0, -210}));
    AddGlow(picture, Config<Theme>().rays.WithAlpha(0.6f), Place::Sized(Vec2(300)));
    const Sprite& icon = LootDataProvider::GetData(product.Content.front().Type).Icon;
    // Every icon of the heap is listed with the card, so the whole heap is tinted when the card
    // lights up.
    for (const Vec2& offset : HeapOffsets(heapSize))
        card.icons.emplace_back(AddIcon(picture, icon, Place::At(Anchor::center, Vec2(168), offset)));

    // The component keeps a reference to the product, not a copy, so the caller's config has to
    // outlive the card.
    auto& purchase = card.Object().Add<CustomProductPurchaseButton>(product);
    purchase.purchaseCompletionPopup = popup;
    // Built empty; OnFirstFrame fills it in if the product allows text.
    purchase.productContentTextField =
        AddLabel(card, "", Place::Top(100, Insets::Sides(Space::small, Space::small)), {TextRole::Title});
    card.texts = {purchase.productContentTextField};
    purchase.button = AddPriceButton(card, product.AnalyticsObtainingPlacementName,
                                     Place::Inside(Anchor::bottom, {270, 132}, {0, 32}), {.currency = "gem"});
    return card;
}

} // namespace sawline
