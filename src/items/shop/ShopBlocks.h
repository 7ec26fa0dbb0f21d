#pragma once

#include "items/lootbox/offers/LootboxOffers.h"

namespace sawline {

class PurchaseCompletionPopup;
class ShopNavigationController;

// Fills the navigation's scroll view with the shop's five blocks, and tells it where they are.
LootboxOffers AddShopBlocks(ShopNavigationController& navigation, CanvasGroup& shopCanvasGroup,
                            PurchaseCompletionPopup& popup);

} // namespace sawline
