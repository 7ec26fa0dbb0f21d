#pragma once

#include "engine/effects/Animator.h"

namespace sawline {

// The stickman's two answers to a new item.
class StickmanAnimator : public Component {
public:
    Ref<Animator> animator;

    void PlayClothingAnimation() const { animator->SetTrigger("ClothingTrigger"); }
    void PlayArmSwingAnimation() const { animator->SetTrigger("ArmSwingTrigger"); }
};

} // namespace sawline
