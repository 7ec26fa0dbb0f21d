#pragma once

#include "engine/canvas/RectTransform.h"

namespace sawline {

class ThemedButton;

// Sweeps a gleam over the HUD's shop button now and then.
class ShopButtonAnimator : public Component {
public:
    Ref<RectTransform> shineLine;
    Vec2 shineStartPosition;
    Vec2 shineFinishPosition;

private:
    void OnEnable() override { shine.Restart(*this, Shine()); }
    void OnDisable() override;
    Routine Shine();

    RoutineSlot shine;
};

void AddShopButtonShine(ThemedButton& button);

} // namespace sawline
