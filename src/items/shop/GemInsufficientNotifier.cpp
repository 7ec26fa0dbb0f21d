/*
 * Counts taps and opens the shop at its gems on a second tap that follows the last within 20
 * seconds.
 */
#include "items/shop/GemInsufficientNotifier.h"

#include "engine/platform/Platform.h"
#include "items/shop/ShopNavigationController.h"

namespace sawline {

namespace {

constexpr std::chrono::seconds longestGap{20};

} // namespace

void GemInsufficientNotifier::HandleLootboxClick()
{
    const UtcTime now = Platform::Clock().UtcNow();
    // Taps at 0, 30 and 45 seconds navigate on the third.
    if (++clickCount >= 2 && now - lastClickTime <= longestGap) {
        ShopNavigationController::Instance->Navigate(ShopBlockType::Gems);
        clickCount = 0;
    }
    lastClickTime = now;
}

} // namespace sawline
