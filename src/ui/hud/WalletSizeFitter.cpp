/*
 * Measures a number in the style of the currency text and resizes the wallet's parts to it,
 * without changing the text.
 */
#include "ui/hud/WalletSizeFitter.h"

namespace sawline {

void WalletSizeFitter::Refresh(int64_t value)
{
    const float textWidth = currencyText->PreferredSize(std::to_string(value)).x;
    const float addWidth = addCurrencyArea ? addCurrencyArea->Size().x : 0;
    // Text 100, currency area 60 and no add area give 100 + 60 + 20 + 20 = 200.
    const float total = textWidth + currencyArea->Size().x + 2 * spacing + 2 * margin + addWidth;

    currencyTextArea->SetWidth(textWidth);
    wallet->SetWidth(total);
    innerArea->SetWidth(total);
    innerArea->SetAnchoredPosition({total / 2, innerArea->AnchoredPosition().y});
}

} // namespace sawline
