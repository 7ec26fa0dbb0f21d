/*
 * Sets the price and tone of a purchase button and animates it as a whole. Beckon goes on until it
 * is stopped, while Shake ends by itself. Both move the button through Pose, which sets scale and
 * tilt together, so a call without an angle also puts the button upright.
 */
#include "items/lootbox/show/QuickPurchaseLootboxButton.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/math/Format.h"

namespace sawline {

namespace {

constexpr float swell = 0.1f;
constexpr float restBetweenPulses = 2;
constexpr int pulsesInARow = 3;
constexpr float pulseDuration = 0.2f; // of one way
constexpr float shakeDuration = 0.24f;
constexpr float recoveryDuration = 0.06f;

} // namespace

void QuickPurchaseLootboxButton::SetLootboxPrice(int price) const
{
    buttonText->text = ToText(price);
}

void QuickPurchaseLootboxButton::UpdateButtonState(bool isCurrencySufficient)
{
    SetTone(isCurrencySufficient ? Tone::Green : Tone::Grey);
    buttonText->color = isCurrencySufficient ? Color::white : SwatchOf(Tone::Red).light;
}

void QuickPurchaseLootboxButton::Pose(float scale, float angle) const
{
    GetTransform().SetLocalScale(scale);
    GetTransform().SetLocalEulerAngles({0, 0, angle});
}

// Even ways swell from 1 to 1.1 and odd ways shrink back, so the six ways of 0.2 s make three
// pulses after each rest of 2 s.
Routine QuickPurchaseLootboxButton::Beckon()
{
    while (true) {
        co_await Seconds(restBetweenPulses);
        for (int way = 0; way < 2 * pulsesInARow; ++way) {
            for (float time : Phase(pulseDuration)) {
                const float share = VTween::OutSine(time);
                Pose(1 + swell * (way % 2 == 0 ? share : 1 - share));
                co_await NextFrame();
            }
        }
        Pose(1);
    }
}

Routine QuickPurchaseLootboxButton::Shake()
{
    for (float time : Phase(shakeDuration)) {
        // The tilt swings between 0 and 30 * 0.33 = 9.9 degrees, to one side only.
        Pose(1 - swell * VTween::OutCubic(time), 30 * PingPong(time * 1.5f, 0.33f));
        co_await NextFrame();
    }
    for (float progress : Steps(recoveryDuration)) {
        // Starts at the 0.9 where the shrinking ends, so the size does not jump.
        Pose(Lerp(1 - swell, 1, VTween::OutCubic(progress)));
        co_await NextFrame();
    }
}

} // namespace sawline
