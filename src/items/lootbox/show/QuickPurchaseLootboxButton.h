#pragma once

#include "ui/kit/ThemedButton.h"

namespace sawline {

// The closing screen's button for one more of the same box. It beckons while that can be paid, and shakes when not.
class QuickPurchaseLootboxButton : public ThemedButton {
public:
    Ref<Text> buttonText; // the price in gems

    void SetLootboxPrice(int price) const;
    // It stays clickable either way.
    void UpdateButtonState(bool isCurrencySufficient);

    // Both end when the button is hidden.
    void PlayInteractionAllowedAnim() { interactionAllowed.Restart(*this, Beckon()); }
    void PlayInteractionForbiddenAnim() { interactionForbidden.Restart(*this, Shake()); }

private:
    void OnEnable() override { Pose(1); }
    void Pose(float scale, float angle = 0) const;
    Routine Beckon();
    Routine Shake();

    RoutineSlot interactionAllowed;
    RoutineSlot interactionForbidden;
};

} // namespace sawline
