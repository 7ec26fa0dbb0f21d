/*
 * Builds a countdown banner that waits above the top of the HUD and, on Appear, eases down while
 * confetti plays in front of the camera. The distance that lifts the waiting place is the same one
 * SlideDown travels, so the two must change together. The timer text is set from outside through
 * SetTimerText.
 */
#include "ui/hud/GoldenRushPanel.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/render/Camera.h"
#include "ui/hud/Hud.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

constexpr float appearAnimationLength = 1;
// In banner heights: 1.25 * 210 = 262.5 units of travel.
constexpr float slideInHeights = 1.25f;

} // namespace

void GoldenRushPanel::Appear()
{
    ParticleSystem& confetti = Instantiate(confettiVFX, mainCamera->Object());
    // Local to the camera, so the confetti moves with it.
    confetti.GetTransform().SetLocalPosition(confettiOffset);
    confetti.GetTransform().SetLocalEulerAngles(confettiEulerAngles);
    // Each appearance makes a new emitter, so a finished one has to remove itself.
    confetti.OnCompleted.Subscribe(confetti, [&confetti] { confetti.Object().Destroy(); });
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

GoldenRushPanel& BuildGoldenRushPanel(const Hud& hud, Camera& mainCamera)
{
    const Vec2 size{520, 210};
    const float ribbonHeight = 120;
    // The slide cancels the lift and leaves a gap of Space::medium to the top edge.
    const Place waiting = Place::Inside(Anchor::top, size, {0, Space::medium - slideInHeights * size.y});
    auto& banner = AddRectWith<GoldenRushPanel>(hud.safeArea, "GoldenRushPanel", waiting);
    // Over the level's name and progress, which it hides while it is down.
    UIImage& card = AddShape(banner, Shape::Card, Tone::Dark,
                             Place::Fill({.left = Space::large, .right = Space::large, .top = ribbonHeight / 2}));
    AddRibbon(banner, "GOLDEN RUSH!", Place::Top(ribbonHeight), Tone::Gold);
    banner.timerField = AddLabel(card, "0", Place::Bottom(size.y - ribbonHeight, {.bottom = Space::small}),
                                 {.role = TextRole::Title, .finish = TextFinish::Gold});
    banner.mainCamera = mainCamera.GetTransform();
    // Just above the top of the picture, from where it rains down.
    banner.confettiOffset = {0, 1.05f, 3.7f};
    banner.confettiVFX = [](SceneObject& parent) -> ParticleSystem& {
        return BuildParticles(parent, "world/Confetti");
    };
    // Appear moves the banner but does not activate it.
    banner.Object().SetActive(false);
    return banner;
}

} // namespace sawline
