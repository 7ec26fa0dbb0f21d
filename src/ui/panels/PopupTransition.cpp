/*
 * Grows a popup's window from nothing to full size in 0.2 seconds while its backdrop fades in to
 * 0.75, and plays the reverse on closing. Open and Close both stop all three animations before
 * starting their own pair. The touch flag of the canvas group also serves as the record of which
 * way the popup last went.
 */
#include "ui/panels/PopupTransition.h"

#include "core/ui/UIAlphaAnimation.h"
#include "core/ui/UIScaleAnimation.h"
#include "ui/kit/Frames.h"

namespace sawline {

namespace {

constexpr float backdropAlpha = 0.75f;

UIScaleAnimation& AddResizing(RectTransform& window, float from, float to)
{
    auto& animation = window.Object().Add<UIScaleAnimation>();
    animation.scalingTranform = window;
    // Growing from 0 to 1 eases in only, and shrinking from 1 to 0 eases out only.
    animation.hasEaseIn = to > from;
    animation.hasEaseOut = to < from;
    animation.startSize = Vec3(from);
    animation.endSize = Vec3(to);
    animation.animationDuration = 0.2f;
    return animation;
}

} // namespace

void PopupTransition::Open() const
{
    Stop();
    canvasGroup->blocksTouches = true;
    showPanelAnimation->Play();
    alphaAnimation->Play(0, backdropAlpha);
}

void PopupTransition::Close(std::function<void()> onClosed) const
{
    // A show still running would otherwise scale the same window against the hide.
    Stop();
    canvasGroup->blocksTouches = false;
    hidePanelAnimation->Play();
    alphaAnimation->Play(backdropAlpha, 0, std::move(onClosed));
}

bool PopupTransition::IsClosing() const
{
    // Stays true after the closing has ended, until the next Open.
    return !canvasGroup->blocksTouches;
}

void PopupTransition::Stop() const
{
    showPanelAnimation->Dispose();
    hidePanelAnimation->Dispose();
    alphaAnimation->Dispose();
}

PopupTransition AddPopupTransition(const Frame& frame)
{
    auto& fade = frame.object.Add<UIAlphaAnimation>();
    fade.image = frame.background;
    return {AddResizing(frame.window, 0, 1), AddResizing(frame.window, 1, 0), fade, frame.group};
}

} // namespace sawline
