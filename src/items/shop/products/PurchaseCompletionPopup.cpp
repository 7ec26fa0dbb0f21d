/*
 * Shows a bought item in a popup that fades in and out. Show fills it in and blocks touches at
 * once, while its own button has to wait for the end of the fade; Close reverses this and switches
 * the canvas off last. Both fades share one routine slot, so the later call wins.
 */
#include "items/shop/products/PurchaseCompletionPopup.h"

#include "core/animation/AnimationService.h"
#include "core/motion/Progress.h"
#include "items/shop/ShopConfig.h"

namespace sawline {

void PurchaseCompletionPopup::Show(Sprite icon, int quantity)
{
    const auto& config = Config<ShopConfig>();
    // The icon was passed by value, so moving it leaves the caller's sprite as it was.
    iconField->sprite = std::move(icon);
    quantityField->text = ToText(quantity);

    // It stops touches at once, so that a double tap does not buy twice.
    canvas->SetEnabled(true);
    canvasGroup->blocksTouches = true;
    AnimationService::Instance->PlayAnimation(contentCache, *content, config.contentAnimation);
    // Replaces a closing fade that is still running, whose end would switch the canvas off under
    // the new purchase.
    alphaRoutine.Restart(
        *this, PlayAlphaAnimation(1, config.showAnimationLength, [this] { canvasGroup->SetTouchable(true); }));
}

void PurchaseCompletionPopup::Close()
{
    canvasGroup->SetTouchable(false);
    // The canvas stays on until the alpha has reached 0, or there would be no fade to see.
    alphaRoutine.Restart(
        *this, PlayAlphaAnimation(0, Config<ShopConfig>().hideAnimationLength, [this] { canvas->SetEnabled(false); }));
}

void PurchaseCompletionPopup::OnFirstFrame()
{
    closeButton->OnClick.Subscribe(*this, &PurchaseCompletionPopup::Close);
}

// onComplete is taken by value because the coroutine outlives the call that starts it; a reference
// to the caller's lambda would dangle after the first wait.
Routine PurchaseCompletionPopup::PlayAlphaAnimation(float targetAlpha, float animationLength,
                                                    std::function<void()> onComplete)
{
    // Starts from the present alpha: a Show that interrupts a closing fade at 0.4 goes on from 0.4
    // and does not flash.
    const float startAlpha = canvasGroup->alpha;
    for (float progress : Steps(animationLength)) {
        canvasGroup->alpha = Lerp(startAlpha, targetAlpha, progress);
        co_await NextFrame();
    }
    onComplete();
}

PurchaseCompletionPopup& BuildPurchaseCompletionPopup(SceneObject& parent)
{
    const Frame frame =
        AddPopup(parent, "PurchaseCompletionPopup", {.title = "You got", .size = {820, 920}, .hasCloseButton = false});
    // Gives the first fade its starting point, since PlayAlphaAnimation reads the alpha it finds.
    frame.group.alpha = 0;
    frame.group.SetTouchable(false);
    auto& popup = frame.object.Add<PurchaseCompletionPopup>();
    popup.canvas = frame.canvas;
    popup.canvasGroup = frame.group;
    popup.content = frame.window;

    UIImage& stage = AddStage(frame.content, 520);
    popup.iconField = AddIcon(stage, Sprite(), Place::At(Anchor::center, Vec2(290), {0, Space::large}));
    popup.quantityField = AddLabel(stage, "", Place::Bottom(150, {.bottom = Space::tiny}), {TextRole::Banner});
    popup.closeButton = AddButton(frame.content, "OK", Place::Inside(Anchor::bottom, Sizes::button),
                                  {.text = "OK", .icon = "check", .tone = Tone::Blue});
    return popup;
}

} // namespace sawline
