/*
 * Declares the component that sells a bundle and the function that builds its card. The builder
 * sets the button, the label and the popup after construction, and they must be in place before
 * the first frame, when the component subscribes to its button.
 */
#pragma once

#include "core/animation/CurveAnimation.h"
#include "items/shop/products/CustomProductConfig.h"
#include "ui/kit/PriceButton.h"

namespace sawline {

class PurchaseCompletionPopup;
class ShopProductHighlighter;

// Sells one bundle for gems.
class CustomProductPurchaseButton : public Component {
public:
    explicit CustomProductPurchaseButton(const CustomProductConfig& productConfig) : productConfig(productConfig) {}

    // Must not be bound to a temporary: it is read again at every click and every change of the
    // gems.
    const CustomProductConfig& productConfig;
    Ref<PriceButton> button;
    Ref<Text> productContentTextField;
    Ref<PurchaseCompletionPopup> purchaseCompletionPopup;

    void OnClick();
    static void ProvideProduct(LootType type, int quantity, const std::string& analyticsObtainingPlacementName);

private:
    void OnFirstFrame() override;
    void ShowPrice() const;
    bool IsAffordable() const;
    void BuyProduct() const;
    static void OnCurrencyInsufficient();

    // Handed to AnimationService at each click, so it is kept here and not made anew.
    CurveAnimation::Cache clickCache;
};

// A product's card, whose picture is a heap of one to three of its icon.
ShopProductHighlighter& AddProductCard(Parent parent, const Place& place, const CustomProductConfig& product,
                                       int heapSize, PurchaseCompletionPopup& popup);

} // namespace sawline
