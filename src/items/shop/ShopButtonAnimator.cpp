/*
 * Adds a slanted line to a button and sweeps it across every few seconds while the component is
 * enabled.
 */
#include "items/shop/ShopButtonAnimator.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/canvas/Mask.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

constexpr float shineInterval = 7;
constexpr float shineDuration = 0.7f;

} // namespace

void ShopButtonAnimator::OnDisable()
{
    // Stopping halfway would leave the line lying on the button, so it goes back to its start
    // outside the face.
    shine.Stop();
    if (shineLine)
        shineLine->SetAnchoredPosition(shineStartPosition);
}

Routine ShopButtonAnimator::Shine()
{
    while (true) {
        // Waiting first also matters at creation: the routine may start before AddShopButtonShine
        // has set shineLine.
        co_await Seconds(shineInterval);
        for (float progress : Steps(shineDuration)) {
            shineLine->SetAnchoredPosition(Lerp(shineStartPosition, shineFinishPosition, VTween::OutCubic(progress)));
            co_await NextFrame();
        }
    }
}

void AddShopButtonShine(ThemedButton& button)
{
    const Vec2 size = button.face->Size();
    auto& animator = button.Object().Add<ShopButtonAnimator>();
    animator.shineStartPosition = {-size.x, 0};
    animator.shineFinishPosition = {size.x, 0};

    Mask& window = AddRectWith<Mask>(*button.face, "Shine", Place::Fill());
    // On a face 200 wide, the line is 60 wide and travels from -200 to 200, hidden by the mask at
    // both ends. Its double height covers the face despite the tilt.
    const Place place = Place::At(Anchor::center, {size.x * 0.3f, size.y * 2}, animator.shineStartPosition);
    animator.shineLine = AddRoundedBox(window, Color::white.WithAlpha(0.6f), place).GetRect();
    animator.shineLine->SetLocalEulerAngles({0, 0, -22});
}

} // namespace sawline
