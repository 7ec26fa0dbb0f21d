#pragma once

#include "core/ui/UIAnimation.h"
#include "engine/canvas/UIImage.h"

namespace sawline {

// Fades an image once, quickly at first.
class UIAlphaAnimation : public UIAnimation {
public:
    Ref<UIImage> image;

    // Does nothing on an inactive object.
    void Play(float startAmount, float finishAmount, Action finishAction = {}, const Action& startAction = {});

private:
    Routine Fade(float startAmount, float finishAmount, Action finishAction);
};

} // namespace sawline
