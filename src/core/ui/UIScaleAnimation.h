#pragma once

#include "core/ui/UIAnimation.h"

namespace sawline {

// Scales an object: it grows in with only `hasEaseIn`, shrinks out with only `hasEaseOut`, and pulses with both.
class UIScaleAnimation : public UIAnimation {
public:
    bool hasEaseIn = true;
    bool hasEaseOut = true;
    float scalingSize = 0.05f; // added to every axis at the top of a pulse
    Vec3 startSize{1};
    Vec3 endSize{1}; // not used by a pulse
    Ref<Transform> scalingTranform;

    // Does nothing on an inactive object. A pulse calls the action at each of its tops.
    void Play(Action finishAction = {});
    void ChangeLooping(bool looping) { loop = looping; }

private:
    Routine Resize(float (*ease)(float), Action finishAction);
    Routine Pulse(Action finishAction);
    void Settle(Vec3 scale);
};

} // namespace sawline
