#pragma once

#include "engine/canvas/RectTransform.h"

namespace sawline {

class CanvasGroup;
class GemInsufficientNotifier;
class ShopLootboxButton;

// The shop's three lootboxes: the small and the big one side by side, and the tenfold one below them.
struct LootboxOffers {
    static constexpr float height = 1164;

    ShopLootboxButton& small;
    ShopLootboxButton& big;
    ShopLootboxButton& tenfold;
};

LootboxOffers AddLootboxOffers(RectTransform& area, CanvasGroup& shopCanvasGroup, GemInsufficientNotifier& notifier);

} // namespace sawline
