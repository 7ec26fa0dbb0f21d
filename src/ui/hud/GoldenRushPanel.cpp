#include "ui/hud/GoldenRushPanel.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"

namespace sawline {

namespace {

constexpr float appearAnimationLength = 1;
constexpr float slideInHeights = 1.25f;

} // namespace

void GoldenRushPanel::Appear()
{
    Transform& confetti = Instantiate(confettiVFX, mainCamera->Object()).GetTransform();
    confetti.SetLocalPosition(confettiOffset);
    confetti.SetLocalEulerAngles(confettiEulerAngles);
    StartRoutine(SlideDown());
}

Routine GoldenRushPanel::SlideDown()
{
    RectTransform& banner = RectTransform::Of(Object());
    const Vec2 start = banner.AnchoredPosition();
    const Vec2 way(0, -slideInHeights * banner.Size().y);
    for (float progress : Steps(appearAnimationLength)) {
        banner.SetAnchoredPosition(start + way * VTween::OutCubic(progress));
        co_await NextFrame();
    }
}

} // namespace sawline
