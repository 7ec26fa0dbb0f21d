/*
 * Moves two groups of arrows out and back without end, one routine to a group, started on the
 * first frame. Each routine refers to its group and does not copy it, so an arrow added later
 * joins the others at their current point.
 */
#include "items/widgets/UIArrowsAnimator.h"

#include "core/motion/Progress.h"

namespace sawline {

void UIArrowsAnimator::Arrows::Add(RectTransform& arrow)
{
    if (members.empty())
        startPosition = arrow.AnchoredPosition();
    // An arrow that is added twice is still kept once.
    if (std::ranges::count(members, Ref(arrow)) == 0)
        members.emplace_back(arrow);
}

void UIArrowsAnimator::Arrows::Pose(float way) const
{
    for (const Ref<RectTransform>& arrow : members) {
        if (!arrow->Object().IsActiveInHierarchy())
            continue;
        // Halfway, a slot-choice arrow is offset by -10 in y and its x scale is 0.725.
        arrow->SetAnchoredPosition(startPosition + travel * way);
        if (scales)
            arrow->SetLocalScale(Lerp(scales->first, scales->second, way));
    }
}

void UIArrowsAnimator::OnFirstFrame()
{
    StartRoutine(MoveArrowRoutine(selectSlotArrows));
    StartRoutine(MoveArrowRoutine(upgradeItemArrows));
}

Routine UIArrowsAnimator::MoveArrowRoutine(const Arrows& arrows)
{
    for (bool isOutward = true;; isOutward = !isOutward) {
        for (float progress : Phase(arrows.legDuration)) {
            arrows.Pose(isOutward ? progress : 1 - progress);
            co_await NextFrame();
        }
    }
}

} // namespace sawline
