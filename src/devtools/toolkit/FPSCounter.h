#pragma once

#include "engine/canvas/text/Text.h"

namespace sawline::Peltwick {

// Shows the smoothed frame rate in the upper left corner of the canvas that its object carries.
class FPSCounter : public Component {
private:
    void OnCreate() override
    {
        label = AddRectWith<Text>(*this, "FPS", Place::Inside(Anchor::topLeft, {100, 20}, {10, 10}), "",
                                  TextFormat{.size = 50, .alignment = Anchor::topLeft});
    }

    void OnFrame() override
    {
        smoothedDeltaTime = Lerp(smoothedDeltaTime, Time::UnscaledDelta(), 0.1f);
        label->text = fmt::format("FPS: {0}", CeilToInt(1 / smoothedDeltaTime));
    }

    Ref<Text> label;
    float smoothedDeltaTime = 0;
};

} // namespace sawline::Peltwick
