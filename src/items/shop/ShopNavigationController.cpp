/*
 * Brings the player to one block of the shop in two routines that run one after the other.
 * Navigate starts the scroll, which moves the list to the block and then starts the blink if the
 * block has highlighters. Both look the block up in the same library, whose at() throws for a type
 * that has no entry.
 */
#include "items/shop/ShopNavigationController.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "items/shop/ShopPanel.h"
#include "items/shop/ShopProductHighlighter.h"

namespace sawline {

namespace {

constexpr float scrollDuration = 0.8f;
constexpr float blinkDuration = 0.3f; // of one way

} // namespace

void ShopNavigationController::Navigate(ShopBlockType type)
{
    if (!shopPanel->IsShowing())
        shopPanel->Open();
    // Comes after Open, which puts the content back to its opening position; the scroll then
    // starts from there.
    scroll.Restart(*this, ScrollTo(type));
}

float ShopNavigationController::ScrollPositionOf(const ShopBlockData& block) const
{
    // Content is placed by its middle, so half its height is taken off to reach its top edge.
    const float top = std::abs(block.Content->AnchoredPosition().y) - block.Content->Size().y / 2;
    // 1 is the top of the list and 0 the bottom. A block 400 high with its middle at -1000 has its
    // top at 800; with a padding of 50 and content 3000 high, that gives 1 - 750 / 3000 = 0.75.
    return 1 - Clamp01((top - block.Padding) / scrollRect->content->Size().y);
}

Routine ShopNavigationController::ScrollTo(ShopBlockType type)
{
    const ShopBlockData& block = shopBlocksLibrary.at(type);
    blockPanel->SetActive(true);
    const float startPosition = scrollRect->NormalizedPosition().y;
    for (float progress : Steps(scrollDuration)) {
        scrollRect->SetVerticalPosition(Lerp(startPosition, ScrollPositionOf(block), VTween::OutCubic(progress)));
        co_await NextFrame();
    }
    blockPanel->SetActive(false);
    if (!block.Highlighters.empty())
        highlight.Restart(*this, Blink(type));
}

Routine ShopNavigationController::Blink(ShopBlockType type)
{
    for (float time : Phase(blinkDuration)) {
        Highlight(type, VTween::OutCubic(time));
        co_await NextFrame();
    }
    for (float progress : Steps(blinkDuration)) {
        Highlight(type, VTween::OutCubic(1 - progress));
        co_await NextFrame();
    }
}

void ShopNavigationController::Highlight(ShopBlockType type, float value) const
{
    for (const Ref<ShopProductHighlighter>& highlighter : shopBlocksLibrary.at(type).Highlighters)
        highlighter->UpdateHighLight(value);
}

} // namespace sawline
