#pragma once

#include "engine/math/OrderedMap.h"
#include "engine/platform/Input.h"

#include <boost/describe/enum.hpp>

namespace sawline {

enum class SwipeDirection { Top, Bottom, Left, Right };
BOOST_DESCRIBE_ENUM(SwipeDirection, Top, Bottom, Left, Right)

// Counts finished swipes by direction, so that a swipe of three fingers can be told from one of one.
class SwipesCollector {
public:
    using Counts = OrderedMap<SwipeDirection, int>;

    // The least travel along one axis, in screen pixels.
    explicit SwipesCollector(float swipeThreshold) : swipeThreshold(swipeThreshold) {}

    // Once a frame. A swipe goes by its place in the list of touches, not by its finger.
    void UpdateSwipeStates(std::span<const Touch> touches);
    // The swipes finished since the last call.
    Counts TakeCounts() { return std::exchange(collectSwipesBuffer, {}); }

private:
    struct SwipeData {
        Vec2 StartPoint;
        Vec2 FinishPoint;
    };

    void FinishSwipe(const SwipeData& swipe);

    float swipeThreshold;
    std::vector<SwipeData> activeSwipes;
    Counts collectSwipesBuffer;
};

} // namespace sawline
