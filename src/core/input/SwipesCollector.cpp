/*
 * Follows touches by their index. A swipe ends when the list of touches becomes shorter than the
 * list of active swipes.
 */
#include "core/input/SwipesCollector.h"

namespace sawline {

void SwipesCollector::UpdateSwipeStates(std::span<const Touch> touches)
{
    // Surplus swipes must be finished before the resize drops them. With three active and one
    // touch left, entries 1 and 2 end at their positions from the previous update.
    for (size_t i = touches.size(); i < activeSwipes.size(); ++i)
        FinishSwipe(activeSwipes[i]);
    for (size_t i = activeSwipes.size(); i < touches.size(); ++i)
        activeSwipes.push_back({.StartPoint = touches[i].position});
    activeSwipes.resize(touches.size());

    for (size_t i = 0; i < touches.size(); ++i)
        activeSwipes[i].FinishPoint = touches[i].position;
}

void SwipesCollector::FinishSwipe(const SwipeData& swipe)
{
    using enum SwipeDirection;
    const Vec2 travel = swipe.FinishPoint - swipe.StartPoint;
    const Vec2 length = glm::abs(travel);
    // Reaching the threshold on one axis is enough.
    if (length.x < swipeThreshold && length.y < swipeThreshold)
        return;

    // An exact diagonal counts as vertical: a travel of (50, -50) goes to Bottom.
    if (length.x > length.y)
        ++collectSwipesBuffer[travel.x >= 0 ? Right : Left];
    else
        ++collectSwipesBuffer[travel.y >= 0 ? Top : Bottom];
}

} // namespace sawline
