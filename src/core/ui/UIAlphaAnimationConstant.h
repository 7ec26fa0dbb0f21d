#pragma once

#include "engine/canvas/UIImage.h"

namespace sawline {

// Moves an image's alpha up and down for ever, in step with the game clock.
class UIAlphaAnimationConstant : public Component {
public:
    Ref<UIImage> image;
    float duration = 1;    // of one way
    Vec2 alphaRange{0, 1}; // low, high

private:
    void OnFirstFrame() override { image->color.a = alphaRange.x; }
    void OnFrame() override
    {
        image->color.a = Lerp(alphaRange.x, alphaRange.y, PingPong(Time::Now(), duration) / duration);
    }
};

} // namespace sawline
