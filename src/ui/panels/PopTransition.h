#pragma once

#include "engine/canvas/CanvasGroup.h"

namespace sawline {

enum class TransitionType { Appearance, Disappearance };

// Lets something pop in or shrink away: one value is the group's alpha and, if there is one, the transform's scale.
// The group takes touches from the start of an appearance to the start of a disappearance.
Routine PopTransition(TransitionType type, Ref<CanvasGroup> group, Ref<Transform> scaled, float duration);

// Grows something from nothing, a little beyond its size and back.
Routine PopIn(Ref<Transform> scaled, float duration = 0.25f, float amplitude = 3);

struct PopInStyle {
    float duration;
    float amplitude;
    float (*fade)(float); // the curve of the alpha
    float size = 1;       // at the end
};

// The same while its group fades in. It ends in the frame in which the time is up, so that a row of them has no gaps.
Routine PopAndFadeIn(Ref<CanvasGroup> group, Ref<Transform> scaled, PopInStyle style);

} // namespace sawline
