/*
 * Scales all the parts of a sequence at once, and pops in the active ones in the order in which
 * they were added.
 */
#include "items/merge/AppearSequence.h"

#include "ui/panels/PopTransition.h"

namespace sawline {

void AppearSequence::SetScale(float scale) const
{
    for (const Ref<UIElementSFXPlayer>& part : uiSFXPlayers)
        part->GetTransform().SetLocalScale(scale);
}

Routine AppearSequence::AppearRoutine(float amplitude) const
{
    constexpr float duration = 0.2f;
    for (const Ref<UIElementSFXPlayer>& part : uiSFXPlayers) {
        if (!part->Object().IsActiveSelf())
            continue;
        part->PlaySFX();
        // Awaited, so the next part sounds and pops only when this one is done.
        co_await PopIn(part->GetTransform(), duration, amplitude);
    }
}

} // namespace sawline
