#pragma once

#include "engine/canvas/UIImage.h"

namespace sawline {

// Lets an icon blink to half its alpha now and then, while it is enabled. The icon loses its tint.
class SimpleAlphaAnimation : public Component {
public:
    Ref<UIImage> icon;
    float delayBetweenAnimation = 1;
    float animationDuration = 0.4f; // of one way

private:
    void OnEnable() override;
    void OnDisable() override;

    void Show(float strength);

    float fullAlpha = 1;
    bool isDimmed = false;
};

} // namespace sawline
