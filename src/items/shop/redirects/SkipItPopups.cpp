/*
 * Builds two popups about skip-its and runs their showing, hiding and clicks. The builders lay out
 * a frame, make it invisible and deaf to touches, and hand its canvas, group and window to the
 * popup component. Appearing and hiding then share one transition routine, which runs forwards or
 * backwards. A click starts the closing transition first and runs the stored callback straight
 * after, without waiting for the fade to end.
 */
#include "items/shop/redirects/SkipItPopups.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "items/shop/ShopNavigationController.h"
#include "persistence/wallet/Inventory.h"

namespace sawline {

namespace {

constexpr float transitionTime = 0.1f;

// Empties the stored callback before running the copy, so a repeated call finds nothing to run,
// and a callback that shows the popup again can store a new one that is not wiped afterwards.
void CallOnce(std::function<void()>& callback)
{
    if (const std::function<void()> call = std::exchange(callback, {}))
        call();
}

// A skip-it in the light, with some words below it and room for a row of buttons.
template<class Popup>
Popup& AddSkipItPopup(const Frame& frame, std::string words)
{
    frame.group.alpha = 0;
    frame.group.SetTouchable(false);
    auto& popup = frame.object.Add<Popup>();
    popup.canvas = frame.canvas;
    popup.canvasGroup = frame.group;
    popup.window = frame.window;

    constexpr float stageHeight = 400;
    UIImage& stage = AddStage(frame.content, stageHeight);
    AddIcon(stage, "skip-it", Place::Sized(Vec2(300)));
    // The bottom inset is one button high, which keeps the row free where the builders anchor
    // their buttons.
    AddLabel(frame.content, std::move(words), Place::Fill({.top = stageHeight, .bottom = Sizes::button.y}),
             {TextRole::Paragraph});
    return popup;
}

Frame AddSkipItFrame(SceneObject& parent, std::string name, std::string title)
{
    return AddPopup(parent, std::move(name),
                    {.title = std::move(title), .size = {960, 980}, .hasCloseButton = false, .ribbon = Tone::Violet});
}

} // namespace

void SkipItPopup::OnFirstFrame()
{
    dismissButton->OnClick.Subscribe(*this, &SkipItPopup::OnDismiss);
}

void SkipItPopup::Appear(std::function<void()> onDismissed)
{
    onDismiss = std::move(onDismissed);
    transition.Restart(*this, Transit(true));
}

void SkipItPopup::OnDismiss()
{
    Hide();
    CallOnce(onDismiss);
}

Routine SkipItPopup::Transit(bool isAppearing)
{
    // The canvas has to be on in both directions, since the fade-out must be drawn too. Touches
    // stay off while the window moves and come back only after it has fully appeared.
    canvas->SetEnabled(true);
    canvasGroup->SetTouchable(false);
    for (float progress : Steps(transitionTime)) {
        SetVisibility(isAppearing ? progress : 1 - progress);
        co_await NextFrame();
    }
    canvas->SetEnabled(isAppearing);
    canvasGroup->SetTouchable(isAppearing);
}

void SkipItPopup::SetVisibility(float share) const
{
    // The scale leads and the alpha lags: at a share of 0.5 the window is at 0.875 of its size but
    // only 0.125 opaque. When hiding, it therefore fades before it visibly shrinks.
    window->SetLocalScale({Vec2(VTween::OutCubic(share)), 1});
    canvasGroup->alpha = VTween::InCubic(share);
}

bool SkipItOfferPopup::IsDue()
{
    // The instance is checked first, so the answer is simply no where the offer has not been
    // built.
    return Instance && !IsShown && Inventory::Shared().skipits.Value() <= 0;
}

void SkipItOfferPopup::Show(std::function<void()> onAccepted, std::function<void()> onDismissed)
{
    // Sets the flag and tests its old value in one step. The flag is static, so it outlives this
    // object and a rebuilt popup stays quiet as well.
    if (std::exchange(IsShown, true))
        return;
    onAccept = std::move(onAccepted);
    Appear(std::move(onDismissed));
}

void SkipItOfferPopup::OnFirstFrame()
{
    // The base subscribes the dismiss button; without this call that button would do nothing here.
    SkipItPopup::OnFirstFrame();
    acceptButton->OnClick.Subscribe(*this, &SkipItOfferPopup::OnAccept);
}

void SkipItOfferPopup::OnAccept()
{
    Hide();
    ShopNavigationController::Instance->Navigate(ShopBlockType::SkipIts);
    CallOnce(onAccept);
}

SkipItInfoPopup& BuildSkipItInfoPopup(SceneObject& parent)
{
    const Frame frame = AddSkipItFrame(parent, "SkipItInfoPopup", "Skip-its");
    auto& popup = AddSkipItPopup<SkipItInfoPopup>(
        frame, "While you have a skip-it, it pays for your next booster or TNT, and there is no ad to watch.");
    popup.dismissButton = AddButton(frame.content, "OK", Place::Inside(Anchor::bottom, Sizes::button),
                                    {.text = "Got it", .icon = "check", .tone = Tone::Blue});
    return popup;
}

SkipItOfferPopup& BuildSkipItOfferPopup(SceneObject& parent)
{
    const Frame frame = AddSkipItFrame(parent, "SkipItOfferPopup", "Skip the ad?");
    auto& popup =
        AddSkipItPopup<SkipItOfferPopup>(frame, "A skip-it gets you a reward like this at once, without an ad.");
    // Two buttons and one gap fill the width: with 900 of content and a gap of 20, each would be
    // 440 wide.
    const Vec2 size((frame.content.Size().x - Space::medium) / 2, Sizes::button.y);
    popup.acceptButton = AddButton(frame.content, "ShowSkipIts", Place::Inside(Anchor::bottomLeft, size),
                                   {.text = "Shop", .icon = "shop", .tone = Tone::Blue});
    popup.dismissButton = AddButton(frame.content, "Continue", Place::Inside(Anchor::bottomRight, size),
                                    {.text = "Watch", .icon = "video-ad", .tone = Tone::Gold});
    return popup;
}

} // namespace sawline
