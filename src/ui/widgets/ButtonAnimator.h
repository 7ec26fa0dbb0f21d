#pragma once

#include "core/animation/CurveAnimation.h"
#include "engine/canvas/controls/Button.h"

namespace sawline {

// Plays a preset on its own object at every click of a button.
class ButtonAnimator : public Component {
public:
    // The preset has to outlive it, as those in a configuration do.
    ButtonAnimator(Button& button, const CurveAnimation& clickAnimation)
        : button(button), clickAnimation(clickAnimation)
    {
    }

    void Play();

private:
    void OnFirstFrame() override;

    Ref<Button> button;
    const CurveAnimation& clickAnimation;
    CurveAnimation::Cache animationCache;
};

} // namespace sawline
