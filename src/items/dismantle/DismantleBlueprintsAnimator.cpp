/*
 * Runs a staggered animation over a list of badges: each one pops, and a bubble with its icon and
 * count appears over it. Play resets any earlier run, takes the new list and starts PopAll, which
 * starts two counted routines for each badge and waits until the counter is back at zero. Only
 * then are the badges cleared and the grid unlocked. ResetAnimation can break this off at any
 * moment and must therefore restore everything the routines touch.
 */
#include "items/dismantle/DismantleBlueprintsAnimator.h"

#include "core/audio/AudioService.h"
#include "core/motion/Progress.h"
#include "items/dismantle/DismantleBlueprintView.h"
#include "items/dismantle/DismantleConfig.h"
#include "items/dismantle/DismantleItemsPanel.h"
#include "items/model/ItemIcons.h"

#include <fmt/core.h>

namespace sawline {

void DismantleBlueprintsAnimator::Play(std::vector<Ref<DismantleBlueprintView>> badges)
{
    // Must come before the list is replaced, since it restores the scale of the badges from the
    // earlier run.
    ResetAnimation();
    blueprints = std::move(badges);
    StartRoutine(PopAll());
}

void DismantleBlueprintsAnimator::ResetAnimation()
{
    StopAllRoutines();
    // A routine stopped midway never reaches its decrement in Counted. A leftover count would keep
    // the next PopAll waiting for ever.
    activeCoroutineCount = 0;
    for (const Ref<DismantleBlueprintView>& badge : blueprints)
        badge->GetTransform().SetLocalScale(1);
    for (const DismantleBlueprintBubble& bubble : blueprintsBubbles)
        bubble.canvasGroup->alpha = 0;
    itemsCanvasGroup->interactable = true;
}

Routine DismantleBlueprintsAnimator::PopAll()
{
    const DismantleConfig& config = Config<DismantleConfig>();
    itemsCanvasGroup->interactable = false;
    for (size_t i = 0; i < blueprints.size(); ++i) {
        StartRoutine(Counted(PopBadge(i)));
        StartRoutine(Counted(ShowBubble(i)));
        AudioService::Instance->PlaySfx(SfxTypeID::DismantleItem);
        // With a length of 0.4 and a share of 0.5, the next badge starts after 0.2 seconds, while
        // this one is still popping.
        co_await Seconds(config.blueprintScaleAnimationLength * config.delayBetweenBlueprintsPercent);
    }
    co_await Until([this] { return activeCoroutineCount == 0; });
    // Clearing sets the counts to zero, and ShowBubble reads them after its delay, so this has to
    // wait for the last bubble.
    dismantleItemsPanel->ClearAllDismantleBlueprints();
    itemsCanvasGroup->interactable = true;
}

Routine DismantleBlueprintsAnimator::Counted(Routine animation)
{
    ++activeCoroutineCount;
    co_await std::move(animation);
    --activeCoroutineCount;
}

Routine DismantleBlueprintsAnimator::PopBadge(size_t index) const
{
    const DismantleConfig& config = Config<DismantleConfig>();
    for (float progress : Steps(config.blueprintScaleAnimationLength)) {
        blueprints[index]->GetTransform().SetLocalScale(config.blueprintScaleAnimationCurve.Evaluate(progress));
        co_await NextFrame();
    }
}

Routine DismantleBlueprintsAnimator::ShowBubble(size_t index) const
{
    const DismantleConfig& config = Config<DismantleConfig>();
    co_await Seconds(config.blueprintScaleAnimationLength * config.textSpawnDelayPercent);

    const DismantleBlueprintView& badge = *blueprints[index];
    // Bubbles go by place in the playing order and not by category. The bounds check throws if
    // there are fewer bubbles than badges.
    const DismantleBlueprintBubble& bubble = blueprintsBubbles.at(index);
    bubble.blueprintIcon->sprite = BlueprintsData::GetBlueprintsCategorySpriteBig(badge.BlueprintType);
    bubble.blueprintCountText->text = fmt::format("+{0}", badge.BlueprintsCount);
    bubble.canvasGroup->GetTransform().SetPosition(badge.GetTransform().Position());
    for (float progress : Steps(config.textAnimationLength)) {
        bubble.canvasGroup->GetTransform().SetLocalScale(config.textScaleAnimationCurve.Evaluate(progress));
        bubble.canvasGroup->alpha = config.textAlphaAnimationCurve.Evaluate(progress);
        co_await NextFrame();
    }
}

} // namespace sawline
