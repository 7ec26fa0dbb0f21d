#pragma once

#include "engine/effects/Animator.h"

namespace sawline {

// The gestures of the figure at the kiosk.
class Seller : public Component {
public:
    explicit Seller(Animator& animator) : animator(animator) {}

    void PlayWaveAnimation() const { animator->SetTrigger("Wave"); }
    void PlayShrugAnimation() const { animator->SetTrigger("Shrug"); }
    void ResetAnimation() const
    {
        animator->ResetTrigger("Wave");
        animator->ResetTrigger("Shrug");
    }

private:
    Ref<Animator> animator;
};

} // namespace sawline
